/*
 * Gives typed access to one named group of a configuration whose values are stored as text. Reads
 * fetch the raw text and pick a conversion at compile time from the type of the default, which is
 * returned when the key is missing or the conversion fails. Writes turn the value into text and
 * end in the QString overload. A group holds only the configuration pointer and its name.
 */
#pragma once

#include "pelmsettings_export.h"
#include "OrvSharedConfig.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

// A group of a configuration. Reading converts the stored text to the type of the default;
// a missing key, or a value that does not convert, gives the default.
class PELMSETTINGS_EXPORT OrvConfigGroup
{
public:
    // Leaves the configuration null, so isValid is false.
    OrvConfigGroup() = default;
    OrvConfigGroup(const OrvSharedConfigPtr &config, const QString &name);

    bool isValid() const { return !m_config.isNull(); }
    QString name() const { return m_name; }
    OrvSharedConfigPtr config() const { return m_config; }

    bool hasKey(const QString &key) const;
    QStringList keyList() const;

    QString readEntry(const QString &key, const QString &defaultValue = QString()) const;
    // Without this overload a string literal would match the template, with a character array as
    // T.
    QString readEntry(const QString &key, const char *defaultValue) const
    {
        return readEntry(key, QString::fromUtf8(defaultValue));
    }
    template<typename T>
    T readEntry(const QString &key, const T &defaultValue) const;

    void writeEntry(const QString &key, const QString &value);
    // Keeps literals away from the template, as with readEntry.
    void writeEntry(const QString &key, const char *value) { writeEntry(key, QString::fromUtf8(value)); }
    template<typename T>
    void writeEntry(const QString &key, const T &value);
    void deleteEntry(const QString &key);

    bool operator==(const OrvConfigGroup &other) const
    {
        return m_config == other.m_config && m_name == other.m_name;
    }

private:
    std::optional<QString> raw(const QString &key) const;
    static std::optional<bool> toBool(const QString &text);
    static std::optional<qlonglong> toInteger(const QString &text);
    static std::optional<qulonglong> toUnsigned(const QString &text);
    static std::optional<double> toReal(const QString &text);
    static QStringList toList(const QString &text);
    static QString fromList(const QStringList &list);

    OrvSharedConfigPtr m_config;
    QString m_name;
};

Q_DECLARE_METATYPE(OrvConfigGroup)

template<typename T>
T OrvConfigGroup::readEntry(const QString &key, const T &defaultValue) const
{
    const std::optional<QString> text = raw(key);
    if (!text)
        return defaultValue;
    // Must come first: bool is also an integral type and would otherwise be read as an unsigned
    // number.
    if constexpr (std::is_same_v<T, bool>) {
        return toBool(*text).value_or(defaultValue);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        const std::optional<qlonglong> v = toInteger(*text);
        // Checked in the wide type before narrowing: "300" read as a signed 8-bit value gives the
        // default, not 44.
        if (!v || *v < qlonglong(std::numeric_limits<T>::min()) || *v > qlonglong(std::numeric_limits<T>::max()))
            return defaultValue;
        return T(*v);
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<qulonglong> v = toUnsigned(*text);
        if (!v || *v > qulonglong(std::numeric_limits<T>::max()))
            return defaultValue;
        return T(*v);
    } else if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> v = toReal(*text);
        if (!v)
            return defaultValue;
        if constexpr (!std::is_same_v<T, double>) {
            // Out of the narrower type's range: a value it cannot hold is no value.
            if (std::abs(*v) > double(std::numeric_limits<T>::max()) && std::abs(*v) != std::numeric_limits<double>::infinity())
                return defaultValue;
        }
        return T(*v);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        // This branch has no failure case, so the default is returned only for a missing key.
        return toList(*text);
    } else if constexpr (std::is_same_v<T, QVariant>) {
        return QVariant(*text);
    } else {
        QVariant v(*text);
        // convert changes v in place and reports failure, so the value below is taken only after
        // it succeeded.
        if (!v.convert(QMetaType::fromType<T>()))
            return defaultValue;
        return v.template value<T>();
    }
}

template<typename T>
void OrvConfigGroup::writeEntry(const QString &key, const T &value)
{
    // bool is arithmetic too, so it is handled first to be stored as a word rather than a number.
    if constexpr (std::is_same_v<T, bool>)
        writeEntry(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    else if constexpr (std::is_arithmetic_v<T>)
        writeEntry(key, QString::number(value));
    else if constexpr (std::is_same_v<T, QStringList>)
        writeEntry(key, fromList(value));
    else
        writeEntry(key, QVariant::fromValue(value).toString());
}
