#include "platform/Profile.h"

#include "platform/FileFailure.h"
#include "platform/SafeFile.h"
#include "platform/Ui.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileDevice>
#include <QHash>
#include <QMap>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <mutex>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform {

namespace {

// ---- Writing: the layout Qt's INI files have -------------------------------------------------

#ifdef Q_OS_WIN
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

char HexDigit(uint value) {
    return "0123456789ABCDEF"[value & 0xF];
}

bool IsHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A key or section name: "/" as "\", letters, digits, "_", "-" and "." as they are, any other
// character as %XX or %UXXXX.
void AppendKey(const QString& key, QByteArray& out) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigit(c >> 4);
            out += HexDigit(c);
        } else {
            out += "%U";
            out += HexDigit(c >> 12);
            out += HexDigit(c >> 8);
            out += HexDigit(c >> 4);
            out += HexDigit(c);
        }
    }
}

// One value as text: control characters, quotes and backslashes escaped; the whole in quotes
// when it holds ";", "," or "=" or starts or ends with a blank. Text in the binary wrappers keeps
// each character as one byte; any other text is UTF-8.
void AppendText(const QString& text, QByteArray& out) {
    const bool binary = text.startsWith(QLatin1String("@ByteArray(")) ||
                        text.startsWith(QLatin1String("@Variant(")) ||
                        text.startsWith(QLatin1String("@DateTime("));
    const qsizetype start = out.size();
    bool quote = false;
    // After a numeric escape a hex digit would read as part of it, so it is escaped too.
    bool afterNumber = false;
    QStringEncoder utf8(QStringEncoder::Utf8);
    const auto hexEscape = [&](char16_t c) {
        out += "\\x";
        out += QByteArray::number(static_cast<uint>(c), 16);
    };
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            quote = true;
        if (afterNumber && IsHexDigit(c)) {
            hexEscape(c);
            continue;
        }
        afterNumber = false;
        switch (c) {
        case '\0':
            out += "\\0";
            afterNumber = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F || (binary && c >= 0x7F)) {
                hexEscape(c);
                afterNumber = true;
            } else if (binary || c < 0x80) {
                out += static_cast<char>(c);
            } else {
                // Not "out += utf8(…)": that makes room for exactly the new bytes, so a long
                // value would copy the whole text once for every character.
                out.append(QByteArray(utf8(QStringView(&qc, 1))));
            }
        }
    }
    if (quote || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString Wrapped(const char* tag, const QByteArray& bytes) {
    return QLatin1String(tag) + QLatin1String(bytes) + QLatin1Char(')');
}

// Text that would read as a wrapper or is cut at a NUL is kept in one.
QString PlainText(QString text) {
    if (text.contains(QChar(0)))
        return QStringLiteral("@String(") + text + QLatin1Char(')');
    if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    return text;
}

QString ValueText(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return Wrapped("@ByteArray(", value.toByteArray());
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double:
        return PlainText(value.toString());
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        stream << value;
        return Wrapped(dateTime ? "@DateTime(" : "@Variant(", bytes);
    }
    }
}

void AppendValue(const QVariant& value, QByteArray& out) {
    const int type = value.metaType().id();
    if (type == QMetaType::QStringList) {
        // Item by item, without making each a variant first.
        const QStringList items = value.toStringList();
        if (items.isEmpty())
            out += "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i != 0)
                out += ", ";
            AppendText(PlainText(items[i]), out);
        }
        return;
    }
    const bool list = type == QMetaType::QVariantList && value.toList().size() != 1;
    if (!list) {
        AppendText(ValueText(value), out);
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        AppendText(ValueText(items[i]), out);
    }
}

// ---- Reading ------------------------------------------------------------------------------

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int OctalValue(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next line from `at`: blanks and whole-line ";" comments before it skipped. A line ends at
// a line break or a ";" outside quotes; a backslash takes the character after it (a line break
// too) into the line. False at the end of the text. `closed` tells whether the line reads the
// same with a line break after it (not so for an open quote or a last backslash at the end).
bool NextLine(QByteArrayView text, qsizetype& at, QByteArrayView& line, qsizetype& equals,
              bool& closed) {
    const qsizetype size = text.size();
    for (;;) {
        while (at < size && IsBlank(text[at]))
            ++at;
        if (at < size && text[at] == ';') {
            while (at < size && text[at] != '\n' && text[at] != '\r')
                ++at;
            continue;
        }
        break;
    }
    const qsizetype start = at;
    bool quoted = false;
    bool dangling = false;
    equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i];
        if ((c == '\n' || c == '\r' || c == ';') && !quoted)
            break;
        ++i;
        if (c == '=' && !quoted && equals == -1) {
            equals = i - 1 - start;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\') {
            if (i == size) {
                dangling = true;
                break;
            }
            const char next = text[i++];
            if (i < size &&
                ((next == '\n' && text[i] == '\r') || (next == '\r' && text[i] == '\n')))
                ++i;
        }
    }
    closed = !quoted && !dangling;
    at = i;
    line = text.sliced(start, i - start);
    return !line.isEmpty();
}

// A key or section name back: "\" as "/", %XX and %UXXXX as their characters.
QString KeyFrom(QByteArrayView escaped) {
    const QString text = QString::fromUtf8(escaped);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i + 1 == text.size()) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == QLatin1Char('U');
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= text.size();
        const ushort code = ok ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += c;
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

void ChopBlanks(QString& text, qsizetype limit) {
    while (text.size() > limit &&
           (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
        text.chop(1);
}

// A value's text: escapes read, quotes taken off, blanks around unquoted items dropped. Commas
// outside quotes make it a list (true, items in `items`); otherwise the text is in `single`.
bool ReadValue(QByteArrayView raw, QString& single, QStringList& items) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    bool list = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype size = raw.size();
    const auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    skipBlanks();
    // Blanks at the end of an unquoted item go, but not those an escape or a quote gave.
    qsizetype keep = 0;
    bool chopAtEnd = true;
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= size) {
                chopAtEnd = false;
                break;
            }
            const char e = raw[i++];
            static constexpr char kEscapes[][2] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool simple = false;
            for (const auto& escape : kEscapes)
                if (e == escape[0]) {
                    single += QLatin1Char(escape[1]);
                    simple = true;
                    break;
                }
            if (simple) {
                keep = single.size();
                continue;
            }
            if (e == 'x' || OctalValue(e) != -1) {
                const bool hex = e == 'x';
                char16_t code = hex ? 0 : static_cast<char16_t>(OctalValue(e));
                if (hex && (i >= size || HexValue(raw[i]) == -1)) {
                    if (i >= size) {
                        chopAtEnd = false;
                        break;
                    }
                    keep = single.size();
                    continue;
                }
                int digit = 0;
                while (i < size && (digit = hex ? HexValue(raw[i]) : OctalValue(raw[i])) != -1) {
                    code = static_cast<char16_t>((code << (hex ? 4 : 3)) + digit);
                    ++i;
                }
                single += QChar(code);
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
                keep = single.size();
                continue;
            }
            if ((e == '\n' || e == '\r') && i < size && (raw[i] == '\n' || raw[i] == '\r') &&
                raw[i] != e)
                ++i;
            keep = single.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keep = single.size();
            }
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted)
                ChopBlanks(single, keep);
            // Room for every item at once: a long list grows in one step.
            if (!list)
                items.reserve(raw.sliced(i).count(',') + 1);
            list = true;
            items.append(std::exchange(single, QString()));
            quoted = false;
            ++i;
            skipBlanks();
            keep = 0;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && raw[end] != '\\' && raw[end] != '"' && (inQuotes || raw[end] != ','))
            ++end;
        // Appended so that the text grows in steps (see AppendText).
        single.append(QString(utf8(raw.sliced(i, end - i))));
        i = end;
    }
    if (chopAtEnd && !quoted)
        ChopBlanks(single, keep);
    if (list)
        items.append(std::move(single));
    return list;
}

QStringList Arguments(const QString& text, qsizetype open) {
    return text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(' '));
}

// ---- Values kept as a data stream ("@Variant(", "@DateTime(") ---------------------------------

// Qt reads these with QDataStream, which follows nested lists without end and makes room for as
// many items as a list claims: a damaged file could overflow the stack or ask for gigabytes before
// the window shows. So the bytes are first read the way Qt reads them, lists and variants by us and
// plain values by Qt itself, and handed over only when every value in them is of a kind known
// here, nested no deeper than this, and no list claims more items than its bytes could hold.
constexpr int kMaxNesting = 64;

class StreamCheck {
public:
    StreamCheck(const QByteArray& bytes, QDataStream::Version version) : m_size(bytes.size()) {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_stream.setDevice(&m_buffer);
        m_stream.setVersion(version);
    }

    bool Readable() { return Variant(0); }

private:
    // As QVariant::load reads one.
    bool Variant(int depth) {
        if (depth > kMaxNesting)
            return false;
        const int version = m_stream.version();
        quint32 type = 0;
        m_stream >> type;
        if (version < QDataStream::Qt_5_0) {
            if (type == 127)
                type = kQt5User;
            else if (type >= 128 && type != kQt5User)
                type -= 97;
            else if (type == 75)
                type = kQt5SizePolicy;
            else if (type > 75 && type <= 86)
                type -= 1;
        }
        if (version < QDataStream::Qt_6_0) {
            if (type == kQt5User)
                type = QMetaType::User;
            else if (type >= kQt5FirstGuiType && type <= kQt5LastGuiType)
                type += QMetaType::FirstGuiType - kQt5FirstGuiType;
            else if (type == kQt5SizePolicy)
                type = QMetaType::QSizePolicy;
            else if (type == kQt5RegExp)
                type = QMetaType::fromName("QRegExp").id();
        }
        if (version >= QDataStream::Qt_4_2) {
            qint8 isNull = 0;
            m_stream >> isNull;
        }
        if (type == QMetaType::User) {
            QByteArray name;
            m_stream >> name;
            type = QMetaType::fromName(name).id();
            if (type == QMetaType::UnknownType) {
                m_stream.setStatus(QDataStream::ReadCorruptData);
                return true;
            }
        }
        if (!QMetaType(static_cast<int>(type)).isValid()) {
            if (version < QDataStream::Qt_5_0) {
                QString ignored;
                m_stream >> ignored;
            }
            return true;
        }
        return Value(static_cast<int>(type), depth);
    }

    // As QMetaType::load reads a value of `type`.
    bool Value(int type, int depth) {
        switch (type) {
        case QMetaType::QVariant:
            return Variant(depth + 1);
        case QMetaType::QVariantPair:
            return Variant(depth + 1) && Variant(depth + 1);
        case QMetaType::QVariantList:
            return List(depth, [this](int d) { return Variant(d + 1); });
        case QMetaType::QStringList:
            return List(depth, [this](int) { return Plain(QMetaType::QString); });
        case QMetaType::QByteArrayList:
            return List(depth, [this](int) { return Plain(QMetaType::QByteArray); });
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return Pairs(depth);
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char16:
        case QMetaType::Char32:
        case QMetaType::Nullptr:
        case QMetaType::QChar:
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
        case QMetaType::QUrl:
        case QMetaType::QLocale:
        case QMetaType::QRect:
        case QMetaType::QRectF:
        case QMetaType::QSize:
        case QMetaType::QSizeF:
        case QMetaType::QLine:
        case QMetaType::QLineF:
        case QMetaType::QPoint:
        case QMetaType::QPointF:
        case QMetaType::QUuid:
            return Plain(type);
        default:
            // Kinds that hold lists or values of their own, or are not known here.
            return false;
        }
    }

    // A value that holds nothing nested and no count of items: Qt reads it.
    bool Plain(int type) {
        const QMetaType meta(type);
        void* value = meta.create();
        if (!meta.load(m_stream, value))
            m_stream.setStatus(QDataStream::ReadCorruptData);
        meta.destroy(value);
        return true;
    }

    // As Qt reads a QList (it makes room for the count first) or a QMap.
    template <typename Item> bool List(int depth, Item item) {
        const Saver saver(m_stream);
        quint32 count = 0;
        m_stream >> count;
        // Every item takes four bytes at least.
        if (count > static_cast<quint64>(Left()) / 4)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!item(depth))
                return false;
            if (m_stream.status() != QDataStream::Ok)
                break;
        }
        return true;
    }
    bool Pairs(int depth) {
        const Saver saver(m_stream);
        quint32 count = 0;
        m_stream >> count;
        for (quint32 i = 0; i < count; ++i) {
            Plain(QMetaType::QString);
            if (!Variant(depth + 1))
                return false;
            if (m_stream.status() != QDataStream::Ok)
                break;
        }
        return true;
    }

    qint64 Left() const { return m_size - m_buffer.pos(); }

    // Qt's containers start with a clear status and give back one that was not.
    class Saver {
    public:
        explicit Saver(QDataStream& stream) : m_stream(stream), m_old(stream.status()) {
            m_stream.resetStatus();
        }
        ~Saver() {
            if (m_old != QDataStream::Ok) {
                m_stream.resetStatus();
                m_stream.setStatus(m_old);
            }
        }

    private:
        QDataStream& m_stream;
        QDataStream::Status m_old;
    };

    static constexpr quint32 kQt5User = 1024;
    static constexpr quint32 kQt5FirstGuiType = 64;
    static constexpr quint32 kQt5LastGuiType = 87;
    static constexpr quint32 kQt5SizePolicy = 121;
    static constexpr quint32 kQt5RegExp = 27;

    qint64 m_size;
    QBuffer m_buffer;
    QDataStream m_stream;
};

QVariant StreamValue(const QString& text, qsizetype open, QDataStream::Version version) {
    QByteArray bytes = QStringView(text).sliced(open).toLatin1();
    // Passed over, as Qt passes over a value it cannot read: the key stays, without a value.
    if (!StreamCheck(bytes, version).Readable())
        return QVariant();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    return value;
}

QVariant ValueFrom(const QString& text) {
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return QStringView(text).sliced(8).chopped(1).toString();
        if (text.startsWith(QLatin1String("@DateTime(")))
            return StreamValue(text, 10, QDataStream::Qt_5_6);
        if (text.startsWith(QLatin1String("@Variant(")))
            return StreamValue(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = Arguments(text, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = Arguments(text, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = Arguments(text, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

QVariant ListFrom(QStringList items) {
    // One item in a wrapper makes every item a value of its own kind.
    for (const QString& item : std::as_const(items))
        if (item.startsWith(QLatin1Char('@')) && !item.startsWith(QLatin1String("@@"))) {
            QVariantList values;
            values.reserve(items.size());
            for (const QString& each : std::as_const(items))
                values.append(ValueFrom(each));
            return values;
        }
    for (QString& text : items)
        if (text.startsWith(QLatin1String("@@")))
            text.remove(0, 1);
    return items;
}

// ---- The profile's file format ------------------------------------------------------------

struct Refusals {
    std::mutex lock;
    int count = 0;
    QString cause;
};

Refusals& TheRefusals() {
    static Refusals refusals;
    return refusals;
}

int RefusalCount() {
    Refusals& r = TheRefusals();
    const std::lock_guard<std::mutex> guard(r.lock);
    return r.count;
}

std::atomic<bool> g_told{false};

// Every value's text as it stands in the file, by key.
using ValueTexts = QHash<QString, QByteArrayView>;

void ReadText(QByteArrayView text, QSettings::SettingsMap& values, ValueTexts* texts) {
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    QString section;
    qsizetype at = 0;
    QByteArrayView line;
    qsizetype equals = -1;
    bool closed = true;
    while (NextLine(text, at, line, equals, closed)) {
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name =
                line.sliced(1, (close == -1 ? line.size() : close) - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
                continue;
            }
            section = name.compare("%general", Qt::CaseInsensitive) == 0
                          ? QString::fromLatin1(name.sliced(1))
                          : KeyFrom(name);
            section += QLatin1Char('/');
            continue;
        }
        if (equals == -1)
            continue;
        const QString key = section + KeyFrom(line.first(equals).trimmed());
        const QByteArrayView raw = line.sliced(equals + 1);
        QString single;
        QStringList items;
        values.insert(key, ReadValue(raw, single, items) ? ListFrom(std::move(items))
                                                         : ValueFrom(single));
        if (!texts)
            continue;
        if (closed) {
            // Blanks before a value are never part of it.
            qsizetype blanks = 0;
            while (blanks < raw.size() && (raw[blanks] == ' ' || raw[blanks] == '\t'))
                ++blanks;
            texts->insert(key, raw.sliced(blanks));
        } else {
            texts->remove(key);
        }
    }
}

// Which file was read: a file replaced or changed since is another.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const FileIdentity&) const = default;
};

bool IdentityOf(QIODevice& device, FileIdentity& identity) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    auto* file = qobject_cast<QFileDevice*>(&device);
    struct stat status {};
    if (!file || file->handle() < 0 || fstat(file->handle(), &status) != 0)
        return false;
    identity.device = static_cast<quint64>(status.st_dev);
    identity.inode = static_cast<quint64>(status.st_ino);
    identity.size = static_cast<qint64>(status.st_size);
    identity.modified =
        static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.changed =
        static_cast<qint64>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return true;
#else
    Q_UNUSED(device);
    Q_UNUSED(identity);
    return false;
#endif
}

// The settings file as last read. Every QSettings of the profile reads the file when it is made,
// so the file read before is not parsed again while it is unchanged; and a save writes the text
// of each value it has not changed as it was, so a value Qt would write longer (a list of empty
// items, a value passed over) keeps its size.
struct ReadFile {
    QString path;
    bool identified = false;
    FileIdentity identity;
    QByteArray text;
    QSettings::SettingsMap values;
    ValueTexts texts; // views into `text`
};

std::mutex g_readLock;
std::atomic<int> g_parses{0};

ReadFile& TheReadFile() {
    static ReadFile read;
    return read;
}

QString FileNameOf(QIODevice& device) {
    const auto* file = qobject_cast<QFileDevice*>(&device);
    return file ? file->fileName() : QString();
}

bool ReadProfileFile(QIODevice& device, QSettings::SettingsMap& values) {
    FileIdentity identity;
    const bool identified = IdentityOf(device, identity);
    const QString path = FileNameOf(device);
    const std::lock_guard<std::mutex> guard(g_readLock);
    ReadFile& last = TheReadFile();
    if (identified && last.identified && last.identity == identity && last.path == path) {
        values = last.values;
        return true;
    }
    ReadFile read;
    read.path = path;
    read.identified = identified;
    read.identity = identity;
    read.text = device.readAll();
    ReadText(read.text, read.values, &read.texts);
    ++g_parses;
    values = read.values;
    last = std::move(read);
    return true;
}

bool SameValue(const QVariant& a, const QVariant& b) {
    return a.metaType() == b.metaType() && a == b;
}

QByteArray FileText(const QSettings::SettingsMap& values, const ReadFile* read);

// Qt hands over its own temporary beside the settings file and puts it in place when this
// returns true; every write into it is checked, so a refused one leaves the older file.
bool WriteProfileFile(QIODevice& device, const QSettings::SettingsMap& values) {
    QByteArray text;
    {
        const QString path = FileNameOf(device);
        const std::lock_guard<std::mutex> guard(g_readLock);
        const ReadFile& read = TheReadFile();
        text = FileText(values, !path.isEmpty() && read.path == path ? &read : nullptr);
    }
    QString cause;
    bool written = false;
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        written = WriteWholeAndSync(*file, text, &cause);
    } else {
        ClearSystemError();
        written = device.write(text) == text.size();
        if (!written)
            cause = DescribeFileFailure(LastFileFailure(), device.errorString());
    }
    if (!written) {
        Refusals& r = TheRefusals();
        const std::lock_guard<std::mutex> guard(r.lock);
        ++r.count;
        r.cause = cause;
    }
    return written;
}

QSettings::Format ProfileFormat() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    // The registry and the system's preference files are not written through a file of ours.
    return QSettings::NativeFormat;
#else
    static const QSettings::Format format = [] {
        const QSettings::Format custom =
            QSettings::registerFormat(QStringLiteral("conf"), ReadProfileFile, WriteProfileFile);
        return custom == QSettings::InvalidFormat ? QSettings::NativeFormat : custom;
    }();
    return format;
#endif
}

// Qt gave up before it handed its file over (its lock file or temporary was refused) and kept
// the cause to itself: the same write tried beside the file, and given up, finds it.
QString ProbeRefusal(const QString& path, const QByteArray& text) {
    SafeFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return probe.Reason();
    const bool written = probe.write(text) == text.size();
    const QString cause = written ? QString() : probe.Reason();
    probe.Cancel();
    return cause;
}

void TellRefusal(const QString& path, const QString& cause) {
    if (g_told.exchange(true))
        return;
    const QString text =
        QStringLiteral("The settings (recent files, folders, the printer choice) could not be "
                       "saved in %1: %2. The settings saved before are kept.")
            .arg(QDir::toNativeSeparators(path), cause);
    const auto tell = [text] {
        Ui().ShowMessage(text, QString(), MessageButtons::Ok, MessageIcon::Warning);
    };
    // A message box belongs to the program's main thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, tell, Qt::QueuedConnection);
    else
        tell();
}

QByteArray FileText(const QSettings::SettingsMap& values, const ReadFile* read) {
    // Sections by name, the General one first, as Qt writes a new file.
    QMap<QString, QList<QSettings::SettingsMap::const_iterator>> keys;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        keys[slash == -1 ? QString() : it.key().left(slash)].append(it);
    }
    const QStringList sections = keys.keys();
    QByteArray out;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const QString& section = sections[s];
        if (s != 0)
            out += kLineEnd;
        QByteArray header;
        AppendKey(section, header);
        if (header.isEmpty())
            out += "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + header + ']';
        out += kLineEnd;
        const qsizetype skip = section.isEmpty() ? 0 : section.size() + 1;
        for (const auto& it : keys[section]) {
            AppendKey(it.key().mid(skip), out);
            out += '=';
            const auto text = read ? read->texts.constFind(it.key()) : ValueTexts::const_iterator();
            const auto was =
                read ? read->values.constFind(it.key()) : QSettings::SettingsMap::const_iterator();
            if (read && text != read->texts.cend() && was != read->values.cend() &&
                SameValue(*was, it.value()))
                out += *text;
            else
                AppendValue(it.value(), out);
            out += kLineEnd;
        }
    }
    return out;
}

} // namespace

QByteArray ProfileFileText(const QSettings::SettingsMap& values) {
    return FileText(values, nullptr);
}

void ReadProfileFileText(QByteArrayView text, QSettings::SettingsMap& values) {
    ReadText(text, values, nullptr);
}

int ProfileFileParses() {
    return g_parses;
}

void ProfileCloser::operator()(QSettings* settings) const {
    if (!settings)
        return;
    settings->sync();
    const bool refusedHere = RefusalCount() != m_refusalsAtOpen;
    const bool refused =
        refusedHere || (m_openedClean && settings->status() == QSettings::AccessError);
    QString cause;
    if (refusedHere) {
        Refusals& r = TheRefusals();
        const std::lock_guard<std::mutex> guard(r.lock);
        cause = r.cause;
    } else if (refused && settings->format() != QSettings::NativeFormat) {
        QSettings::SettingsMap values;
        for (const QString& key : settings->allKeys())
            values.insert(key, settings->value(key));
        cause = ProbeRefusal(settings->fileName(), ProfileFileText(values));
    }
    if (cause.isEmpty())
        cause = DescribeFileFailure(FileFailure::Other, QString());
    const QString path = settings->fileName();
    delete settings;
    if (refused)
        TellRefusal(path, cause);
}

ProfileHandle OpenProfile() {
    const int refusals = RefusalCount();
    auto* settings = new QSettings(ProfileFormat(), QSettings::UserScope, QStringLiteral("Osrand"),
                                   QStringLiteral("Tallyrex"));
    return ProfileHandle(settings,
                         ProfileCloser(refusals, settings->status() == QSettings::NoError));
}

void ForgetToldProfileRefusal() {
    g_told = false;
}

} // namespace platform
