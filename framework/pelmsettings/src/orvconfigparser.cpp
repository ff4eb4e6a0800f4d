/*
 * Turns configuration text into groups of entries and back. parse() cuts the raw bytes into lines
 * and decodes each name and value from UTF-8 on its own; serialize() drops names that parse()
 * would not read back and passes values through escapeValue(). The steps mirror each other: a
 * value is trimmed first and unescaped afterwards, so escaped blanks at its ends survive.
 */
#include "OrvConfigParser.h"

#include <QStringDecoder>

namespace OrvConfigParser {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs: other white space is data, so that a value reads back as written.
QByteArrayView trimmed(QByteArrayView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

// A U+FEFF inside the text is data: only the file's own byte-order mark is dropped (by parse).
QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

bool isValidGroupName(QStringView name)
{
    // The nameless group holds entries written before any header.
    if (name.isEmpty())
        return true;
    // parse() trims the name inside the brackets, so a blank at either end would not read back.
    if (isBlank(name.front()) || isBlank(name.back()))
        return false;
    return !name.contains(u'\n');
}

bool isValidKey(QStringView key)
{
    if (key.isEmpty() || isBlank(key.front()) || isBlank(key.back()))
        return false;
    const QChar first = key.front();
    // At the start of a line these would make the entry a comment or a header.
    if (first == u'#' || first == u';' || first == u'[')
        return false;
    // The first '=' ends the key and a newline ends the line, and keys have no escapes.
    return !key.contains(u'=') && !key.contains(u'\n');
}

QString escapeValue(QStringView value)
{
    // Only outer spaces need \s. In a value of nothing but spaces lead runs to the end and trail
    // stays there, so two spaces become "\s\s".
    qsizetype lead = 0;
    while (lead < value.size() && value[lead] == u' ')
        ++lead;
    qsizetype trail = value.size();
    while (trail > lead && value[trail - 1] == u' ')
        --trail;

    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u'\t')
            out += u"\\t";
        else if (c == u' ' && (i < lead || i >= trail))
            out += u"\\s";
        else
            out += c;
    }
    return out;
}

QString unescapeValue(QStringView value)
{
    if (!value.contains(u'\\'))
        return value.toString();
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // The next character is consumed together with the backslash, so two backslashes and an n
        // give one backslash and an n, not a newline.
        const QChar n = value[++i];
        if (n == u'\\')
            out += u'\\';
        else if (n == u'n')
            out += u'\n';
        else if (n == u'r')
            out += u'\r';
        else if (n == u't')
            out += u'\t';
        else if (n == u's')
            out += u' ';
        else {
            // Not an escape of ours: keep both characters.
            out += c;
            out += n;
        }
    }
    return out;
}

Result parse(QByteArrayView text)
{
    Result result;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);

    QString group;
    bool groupValid = true;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(pos, end - pos);
        // Without a final newline this lands one past the end, which still ends the loop.
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        line = trimmed(line);

        if (line.isEmpty() || line.front() == '#' || line.front() == ';')
            continue;

        if (line.front() == '[') {
            // "[]" and "[ ]" count as malformed: no header can name the nameless group.
            const QString name = line.size() > 2 && line.back() == ']'
                ? decode(trimmed(line.sliced(1, line.size() - 2)))
                : QString();
            groupValid = !name.isEmpty() && isValidGroupName(name);
            if (groupValid)
                group = name;
            else
                ++result.malformedLines;
            continue;
        }

        // Searching bytes is enough, since no multi-byte UTF-8 character contains the byte of '='.
        const qsizetype eq = line.indexOf('=');
        // A line without '=' (eq is -1) or starting with it (eq is 0) gives an empty key, which
        // isValidKey() refuses.
        const QString key = eq > 0 ? decode(trimmed(line.first(eq))) : QString();
        if (!isValidKey(key)) {
            ++result.malformedLines;
            continue;
        }
        // These entries count too: a bad header followed by three good entries adds four to
        // malformedLines.
        if (!groupValid) {
            ++result.malformedLines;
            continue;
        }
        // A repeated key takes its last value, and a group whose header appears twice is merged.
        result.groups[group].insert(key, unescapeValue(decode(trimmed(line.sliced(eq + 1)))));
    }
    return result;
}

QByteArray serialize(const OrvConfigData &data)
{
    QString out;
    bool first = true;
    for (auto g = data.cbegin(); g != data.cend(); ++g) {
        if (g.value().isEmpty() || !isValidGroupName(g.key()))
            continue;
        // The empty name sorts first in the map, so its entries come before any header, as parse()
        // expects.
        if (!g.key().isEmpty()) {
            if (!first)
                out += u'\n';
            out += u'[' + g.key() + u"]\n";
        }
        for (auto e = g.value().cbegin(); e != g.value().cend(); ++e) {
            if (!isValidKey(e.key()))
                continue;
            out += e.key() + u'=' + escapeValue(e.value()) + u'\n';
        }
        first = false;
    }
    // A leading U+FEFF of the first key would read as a byte-order mark; a mark in front keeps it.
    if (out.startsWith(QChar(0xFEFF)))
        out.prepend(QChar(0xFEFF));
    return out.toUtf8();
}

} // namespace OrvConfigParser
