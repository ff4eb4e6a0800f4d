/*
 * Serves a fixed table of files, held in a constant array, as a read-only model for table and
 * header views. A cell's row picks the array entry and its column the field, so the cases in
 * data() and headerData() must keep the same order. The contents never change, so no change
 * signals are sent.
 */
#include "filetablemodel.h"

#include <array>

namespace {
struct Row { const char *name; const char *size; const char *kind; };
constexpr std::array rows{
    Row{"notes.txt", "2 KiB", "Text"},
    Row{"holiday.jpg", "3.1 MiB", "Image"},
    Row{"report.pdf", "840 KiB", "Document"},
    Row{"song.ogg", "5.6 MiB", "Audio"},
    Row{"backup.tar", "1.2 GiB", "Archive"},
    Row{"todo.md", "1 KiB", "Text"},
};
constexpr int columns = 3;
} // namespace

int FileTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(rows.size());
}

int FileTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant FileTableModel::data(const QModelIndex &index, int role) const
{
    // Also refuses indexes out of range, which keeps the array lookup below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const Row &row = rows[size_t(index.row())];
    switch (index.column()) {
    case 0: return QString::fromUtf8(row.name);
    case 1: return QString::fromUtf8(row.size);
    default: return QString::fromUtf8(row.kind);
    }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0: return tr("Name");
    case 1: return tr("Size");
    case 2: return tr("Kind");
    default: return {};
    }
}

QHash<int, QByteArray> FileTableModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}};
}
