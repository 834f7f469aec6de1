#include "document/FunctionsCommon.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/ViewData.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

QString GetProgramFilePath(const QString& name) {
    const QString folder = platform::ProgramFolder();
    if (folder.isEmpty())
        return QString();
    return platform::JoinPath(folder, name);
}

QString GetProgramFilePathNumbered(const QString& prefix, int number, const QString& suffix) {
    return GetProgramFilePath(prefix + QString::number(number) + suffix);
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

long long GetFileLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.size();
}

void DeleteTextFilesIn(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

bool CreateDirectoryPath(const QString& path) {
    return platform::MakeFolderPath(path);
}

QString SupportPageAddress(const QString& path) {
    // The pages come with the program: "/software/1099nec.htm" is software/1099nec.htm in its
    // help folder, wherever PANELWRIGHT_HOME puts the program's own files.
    const QString folder = platform::HelpFolder();
    if (folder.isEmpty())
        return QString();
    return platform::JoinPath(folder, QDir::toNativeSeparators(path.mid(path.startsWith(u'/'))));
}

bool OpenSupportPage(const QString& path) {
    const QString folder = platform::HelpFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return platform::OpenOrTell(SupportPageAddress(path));
    platform::Ui().ShowMessage(
        folder.isEmpty()
            ? QStringLiteral("The help pages that come with the program were not found: the "
                             "program's folder could not be told.")
            : QStringLiteral("The help pages that come with the program were not found: the "
                             "folder \"%1\" is missing. Install the program again to have them.")
                  .arg(QDir::toNativeSeparators(folder)),
        QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return false;
}

int CountDashes(std::string_view text) {
    int n = 0;
    for (const char c : text)
        n += c == '-';
    return n;
}

int CountDigits(std::string_view text) {
    int n = 0;
    for (const char c : text)
        n += c >= '0' && c <= '9';
    return n;
}

std::string TrimText(std::string_view text, std::string_view blanks) {
    return std::string(TrimView(text, blanks));
}

namespace {

bool IsTrimWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}
static_assert(kTrimWhiteSpace == " \t\r\n\v\f\xA0");

constexpr std::array<bool, 256> kLineMark = [] {
    std::array<bool, 256> marks{};
    marks['|'] = marks['\r'] = marks['\n'] = true;
    return marks;
}();

// ReadTabs of a cell's single-byte text and of a box's text alike, in place from the first tab.
template <class Text> void TabsRead(Text& text, decltype(text.size()) tab) {
    using Char = typename Text::value_type;
    const auto size = text.size();
    const auto blankOrTab = [](Char c) { return c == Char(u' ') || c == Char(u'\t'); };
    decltype(text.size()) first = 0;
    while (first < size && blankOrTab(text[first]))
        ++first;
    auto end = size;
    while (end > first && blankOrTab(text[end - 1]))
        --end;
    auto kept = tab;
    for (auto at = tab; at < size; ++at) {
        const Char c = text[at];
        if (c != Char(u'\t'))
            text[kept++] = c;
        else if (at >= first && at < end)
            text[kept++] = Char(u' ');
    }
    text.resize(kept);
}

} // namespace

void ReadTabsFrom(std::string& text, size_t tab) {
    TabsRead(text, tab);
}

std::string ReadTabs(std::string text) {
    ReadTabsIn(text);
    return text;
}

QString ReadTabs(QString text) {
    const auto tab = text.indexOf(QChar(u'\t'));
    if (tab >= 0)
        TabsRead(text, tab);
    return text;
}

std::string_view TrimView(std::string_view text, std::string_view blanks) {
    // The sets are mostly the constants themselves, told apart without comparing them.
    if (blanks.data() == kTrimWhiteSpace.data() || blanks == kTrimWhiteSpace) {
        // The usual blanks, told apart without a search of the set for every character.
        size_t first = 0;
        size_t end = text.size();
        while (first < end && IsTrimWhiteSpace(text[first]))
            ++first;
        while (end > first && IsTrimWhiteSpace(text[end - 1]))
            --end;
        return first == end ? std::string_view() : text.substr(first, end - first);
    }
    if (blanks.data() == kTrimBlank.data() || blanks == kTrimBlank) {
        // The blanks of the electronic file's fields, as fast.
        size_t first = 0;
        size_t end = text.size();
        while (first < end && text[first] == ' ')
            ++first;
        while (end > first && text[end - 1] == ' ')
            --end;
        return first == end ? std::string_view() : text.substr(first, end - first);
    }
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool HasLineBreak(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return kLineMark[static_cast<unsigned char>(c)]; });
}

const std::string& NameOnOneLine(const std::string& name, std::string& scratch) {
    if (!HasLineBreak(name))
        return name;
    scratch.clear();
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find_first_of("\r\n|", start);
        if (end == std::string::npos)
            end = name.size();
        const std::string_view line = TrimView(std::string_view(name).substr(start, end - start));
        if (!line.empty()) {
            if (!scratch.empty())
                scratch += " / ";
            scratch += line;
        }
        start = end + 1;
    }
    return scratch;
}

std::string FormatTwoDigits(int value) {
    std::string text = std::to_string(value);
    if (value <= 9)
        text.insert(text.begin(), '0');
    return text;
}

int CountTextLines(std::string_view text) {
    int n = 1;
    for (const char c : text)
        n += c == '\r' || c == '|';
    return n;
}

std::string TextLines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // Copied a run at a time: most texts hold no line mark at all.
    const char* at = text.data();
    const char* const end = at + text.size();
    for (;;) {
        const char* const run = at;
        while (at != end && !kLineMark[static_cast<unsigned char>(*at)])
            ++at;
        out.append(run, static_cast<size_t>(at - run));
        if (at == end)
            return out;
        out.append("\r\n", 2);
        at += *at == '\r' && at + 1 != end && at[1] == '\n' ? 2 : 1;
    }
}

std::string MaskTin(std::string_view tin) {
    std::string digits;
    for (const char c : tin)
        if (c != '-' && c != ' ')
            digits += c;
    const int dashes = CountDashes(tin);
    if (digits.size() == 9 && dashes == 2) {
        digits.replace(0, 5, "XXXXX");
        return digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5);
    }
    // An employer number keeps its one dash where it stood; anything else shows no dash. A TIN
    // of another length is mistyped: none of it is shown, so a masked copy never shows a TIN
    // in full.
    if (digits.size() != 9)
        return std::string(digits.size(), 'X');
    digits.replace(0, 5, "XXXXX");
    const std::string typed = TrimText(tin);
    if (dashes == 1 && typed.size() == 10 && typed[2] == '-')
        digits.insert(2, "-");
    return digits;
}

CViewData* GetFormViewData(int formIndex) {
    CPanelwrightDoc* doc = GetCurrentDocument();
    return doc ? doc->GetViewData(formIndex) : nullptr;
}

int GetStoreRowCount(const CViewData& store) {
    const auto item = store.GetAt(0);
    return item ? platform::CAtoi(item->GetText()) : 0;
}

int GetStoreColumnCount(const CViewData& store) {
    const auto item = store.GetAt(1);
    return item ? platform::CAtoi(item->GetText()) : 0;
}

std::string GetStoreCell(const CViewData& store, int cellIndex) {
    const auto item = store.GetAt(cellIndex + 2);
    return item ? item->GetText() : std::string();
}

std::string GetFormStoreText(int formIndex, int itemIndex) {
    const CViewData* store = GetFormViewData(formIndex);
    const auto item = store ? store->GetAt(itemIndex) : nullptr;
    return item ? item->GetText() : std::string();
}

int GetFormStoreInt(int formIndex, int itemIndex) {
    return platform::CAtoi(GetFormStoreText(formIndex, itemIndex));
}

CDocumentView* GetDocumentViewAt(int position) {
    CPanelwrightDoc* doc = GetCurrentDocument();
    if (!doc || position < 1 || position > static_cast<int>(doc->GetViews().size()))
        return nullptr;
    return doc->GetViews()[static_cast<size_t>(position - 1)];
}

QString RecordLimitMessage(FormId form) {
    return QStringLiteral("The Form %1 records cannot be saved: a document holds at most %2 "
                          "records of this form. Remove the records beyond that limit, or move "
                          "them to a second document, and save again.")
        .arg(QString::fromLatin1(GetFormName(form)),
             QLocale(QLocale::English).toString(GetFormRecordCapacity(form)));
}

CViewData* GetFormViewData(FormId form) {
    return GetFormViewData(ToFormIndex(form));
}

std::string GetFormStoreText(FormId form, int itemIndex) {
    return GetFormStoreText(ToFormIndex(form), itemIndex);
}

int GetFormStoreInt(FormId form, int itemIndex) {
    return GetFormStoreInt(ToFormIndex(form), itemIndex);
}

std::string GetFormStoreMaskedTin(FormId form, int itemIndex) {
    return MaskTin(GetFormStoreText(form, itemIndex));
}
