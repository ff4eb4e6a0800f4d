/*
 * Reads and writes the entries of one named group of a shared configuration. Single-key reads go
 * through raw(), which asks the configuration, so a value just written is seen at once; writes are
 * handed to setEntry() and reach the disk only with the configuration's sync(). The static
 * converters turn stored text into typed values and yield nothing for text they cannot read.
 */
#include "OrvConfigGroup.h"

OrvConfigGroup::OrvConfigGroup(const OrvSharedConfigPtr &config, const QString &name)
    : m_config(config)
    , m_name(name)
{
}

std::optional<QString> OrvConfigGroup::raw(const QString &key) const
{
    // A group without a configuration reads as empty and ignores writes.
    if (!m_config)
        return std::nullopt;
    return m_config->entry(m_name, key);
}

bool OrvConfigGroup::hasKey(const QString &key) const
{
    return raw(key).has_value();
}

QStringList OrvConfigGroup::keyList() const
{
    return m_config ? m_config->keyList(m_name) : QStringList();
}

QString OrvConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    // The default stands in for a missing key only; a key stored with an empty value gives the
    // empty text.
    return raw(key).value_or(defaultValue);
}

void OrvConfigGroup::writeEntry(const QString &key, const QString &value)
{
    if (m_config)
        m_config->setEntry(m_name, key, value);
}

void OrvConfigGroup::deleteEntry(const QString &key)
{
    // The empty optional records a deletion, which hides a value from the files as well.
    if (m_config)
        m_config->setEntry(m_name, key, std::nullopt);
}

std::optional<bool> OrvConfigGroup::toBool(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"true" || t == u"1" || t == u"yes" || t == u"on")
        return true;
    if (t == u"false" || t == u"0" || t == u"no" || t == u"off")
        return false;
    // Other text, such as "2" or "", is neither true nor false.
    return std::nullopt;
}

std::optional<qlonglong> OrvConfigGroup::toInteger(const QString &text)
{
    bool ok = false;
    // Base 10 only; a number out of range or followed by other characters clears ok.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(v) : std::nullopt;
}

std::optional<qulonglong> OrvConfigGroup::toUnsigned(const QString &text)
{
    const QString t = text.trimmed();
    // toULongLong accepts a leading minus and wraps; a negative count is no count.
    if (t.startsWith(u'-'))
        return std::nullopt;
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok);
    return ok ? std::optional<qulonglong>(v) : std::nullopt;
}

std::optional<double> OrvConfigGroup::toReal(const QString &text)
{
    bool ok = false;
    // The C locale: a configuration file reads alike in every locale.
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QStringList OrvConfigGroup::toList(const QString &text)
{
    // Items are separated by commas; "\," is a comma inside an item.
    QStringList list;
    // Empty text has no items, while "," has two empty ones.
    if (text.isEmpty())
        return list;
    QString item;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u',' || text[i + 1] == u'\\')) {
            item += text[++i];
        } else if (c == u',') {
            list.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    list.append(item);
    return list;
}

QString OrvConfigGroup::fromList(const QStringList &list)
{
    QStringList escaped;
    escaped.reserve(list.size());
    for (QString item : list)
        escaped.append(item.replace(u'\\', QStringLiteral("\\\\")).replace(u',', QStringLiteral("\\,")));
    return escaped.join(u',');
}
