#pragma once

#include <QAbstractTableModel>
#include <QtQml/qqmlregistration.h>

// A few rows of made-up files, with column titles for the header views.
class FileTableModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};
