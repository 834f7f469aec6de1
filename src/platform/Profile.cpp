#include "platform/Profile.h"

#include "platform/FileFailure.h"
#include "platform/SafeFile.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileDevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <mutex>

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
            } else if (binary) {
                out += static_cast<char>(c);
            } else {
                out += utf8(QStringView(&qc, 1));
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
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar(0)))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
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
    const bool list = type == QMetaType::QStringList ||
                      (type == QMetaType::QVariantList && value.toList().size() != 1);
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
// too) into the line. False at the end of the text.
bool NextLine(QByteArrayView text, qsizetype& at, QByteArrayView& line, qsizetype& equals) {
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
        } else if (c == '\\' && i < size) {
            const char next = text[i++];
            if (i < size &&
                ((next == '\n' && text[i] == '\r') || (next == '\r' && text[i] == '\n')))
                ++i;
        }
    }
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
            list = true;
            items.append(single);
            single.clear();
            quoted = false;
            ++i;
            skipBlanks();
            keep = 0;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
            ++end;
        single += utf8(raw.sliced(i, end - i));
        i = end;
    }
    if (chopAtEnd && !quoted)
        ChopBlanks(single, keep);
    if (list)
        items.append(single);
    return list;
}

QStringList Arguments(const QString& text, qsizetype open) {
    return text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(' '));
}

QVariant ValueFrom(const QString& text) {
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return QStringView(text).sliced(8).chopped(1).toString();
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray bytes = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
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

QVariant ListFrom(const QStringList& items) {
    // One item in a wrapper makes every item a value of its own kind.
    for (const QString& item : items)
        if (item.startsWith(QLatin1Char('@')) && !item.startsWith(QLatin1String("@@"))) {
            QVariantList values;
            for (const QString& each : items)
                values.append(ValueFrom(each));
            return values;
        }
    QStringList texts = items;
    for (QString& text : texts)
        if (text.startsWith(QLatin1String("@@")))
            text.remove(0, 1);
    return texts;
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

bool ReadProfileFile(QIODevice& device, QSettings::SettingsMap& values) {
    ReadProfileFileText(device.readAll(), values);
    return true;
}

// Qt hands over its own temporary beside the settings file and puts it in place when this
// returns true; every write into it is checked, so a refused one leaves the older file.
bool WriteProfileFile(QIODevice& device, const QSettings::SettingsMap& values) {
    const QByteArray text = ProfileFileText(values);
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

} // namespace

QByteArray ProfileFileText(const QSettings::SettingsMap& values) {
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
            AppendValue(it.value(), out);
            out += kLineEnd;
        }
    }
    return out;
}

void ReadProfileFileText(QByteArrayView text, QSettings::SettingsMap& values) {
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    QString section;
    qsizetype at = 0;
    QByteArrayView line;
    qsizetype equals = -1;
    while (NextLine(text, at, line, equals)) {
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
        QString single;
        QStringList items;
        values.insert(key, ReadValue(line.sliced(equals + 1), single, items) ? ListFrom(items)
                                                                             : ValueFrom(single));
    }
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
