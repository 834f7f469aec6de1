// Reading .xlsx books: the zip package through libzip, its parts through pugixml.
#include "import/XlBookData.h"
#include "import/XlNumberFormat.h"
#include "import/XlsxScanner.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <functional>
#include <string_view>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace xl::detail {

namespace {

// Part names are matched without their namespace prefix, as writers differ in prefixes.
const char* LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool IsNamed(const pugi::xml_node& node, const char* name) {
    return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), name) == 0;
}

pugi::xml_node Child(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        if (IsNamed(node, name))
            return node;
    }
    return {};
}

pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_attribute attr = node.first_attribute(); attr; attr = attr.next_attribute()) {
        if (std::strcmp(LocalName(attr.name()), name) == 0)
            return attr;
    }
    return {};
}

// "_x000D_" and its kin stand for characters that XML cannot carry as they are.
std::string DecodeEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            char hex[5] = {text[i + 2], text[i + 3], text[i + 4], text[i + 5], 0};
            char* end = nullptr;
            const long code = std::strtol(hex, &end, 16);
            if (end == hex + 4) {
                if (code < 0x80) {
                    out.push_back(static_cast<char>(code));
                } else {
                    char utf8[4];
                    const int n = code < 0x800 ? 2 : 3;
                    if (n == 2) {
                        utf8[0] = static_cast<char>(0xC0 | (code >> 6));
                        utf8[1] = static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        utf8[0] = static_cast<char>(0xE0 | (code >> 12));
                        utf8[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        utf8[2] = static_cast<char>(0x80 | (code & 0x3F));
                    }
                    out.append(utf8, n);
                }
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string JoinPartPath(const std::string& base, const std::string& target) {
    std::vector<std::string> parts;
    auto append = [&parts](const std::string& path) {
        std::size_t begin = 0;
        while (begin <= path.size()) {
            std::size_t end = path.find('/', begin);
            if (end == std::string::npos)
                end = path.size();
            const std::string part = path.substr(begin, end - begin);
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            begin = end + 1;
        }
    };
    if (target.empty() || target[0] != '/')
        append(base.substr(0, base.rfind('/') == std::string::npos ? 0 : base.rfind('/')));
    append(target);
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

std::string RelsPathOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

// Digits from `at` up to a non-digit; false when there are none or more than fit.
bool ReadNumber(std::string_view text, std::size_t& at, int& value) {
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + at)
        return false;
    at = static_cast<std::size_t>(end - text.data());
    return true;
}

// The serial of an ISO 8601 date cell ("2024-01-05" or "2024-01-05T13:30:00"); false for a
// date out of range.
bool SerialFromIsoDate(std::string_view text, double& serial) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::size_t at = 0;
    if (!ReadNumber(text, at, year) || at >= text.size() || text[at++] != '-' ||
        !ReadNumber(text, at, month) || at >= text.size() || text[at++] != '-' ||
        !ReadNumber(text, at, day))
        return false;
    if (at < text.size() && text[at] == 'T') {
        ++at;
        if (ReadNumber(text, at, hour) && at < text.size() && text[at] == ':' &&
            ReadNumber(text, ++at, minute) && at < text.size() && text[at] == ':')
            ReadNumber(text, ++at, second);
    }
    if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 24 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return false;
    serial = SerialFromDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

class XlsxSource final : public SheetSource {
public:
    explicit XlsxSource(zip_t* archive) : m_archive(archive) {}
    ~XlsxSource() override { zip_close(m_archive); }

    bool Open(std::string& message) {
        std::string workbookPart = "xl/workbook.xml";
        pugi::xml_document rels;
        if (ReadXml("_rels/.rels", rels)) {
            for (pugi::xml_node rel : Child(rels, "Relationships").children()) {
                const std::string type = Attribute(rel, "Type").value();
                if (type.size() >= 14 && type.compare(type.size() - 14, 14, "officeDocument") == 0)
                    workbookPart = JoinPartPath("", Attribute(rel, "Target").value());
            }
        }
        pugi::xml_document workbook;
        if (!ReadXml(workbookPart, workbook)) {
            message = "the package holds no workbook";
            return false;
        }
        const pugi::xml_node root = Child(workbook, "workbook");
        if (pugi::xml_node pr = Child(root, "workbookPr")) {
            const std::string value = Attribute(pr, "date1904").value();
            m_date1904 = value == "1" || value == "true";
        }
        std::map<std::string, std::string> targets;
        pugi::xml_document workbookRels;
        if (ReadXml(RelsPathOf(workbookPart), workbookRels)) {
            for (pugi::xml_node rel : Child(workbookRels, "Relationships").children()) {
                const std::string target = Attribute(rel, "Target").value();
                targets[Attribute(rel, "Id").value()] = JoinPartPath(workbookPart, target);
                const std::string type = Attribute(rel, "Type").value();
                if (type.find("/sharedStrings") != std::string::npos)
                    m_sharedStringsPart = JoinPartPath(workbookPart, target);
                else if (type.find("/styles") != std::string::npos)
                    m_stylesPart = JoinPartPath(workbookPart, target);
            }
        }
        for (pugi::xml_node sheet : Child(root, "sheets").children()) {
            if (!IsNamed(sheet, "sheet"))
                continue;
            const char* name = Attribute(sheet, "name").value();
            m_names.push_back(Utf8ToWin1252(name, std::strlen(name)));
            m_parts.push_back(targets[Attribute(sheet, "id").value()]);
        }
        return true;
    }

    std::vector<std::string> SheetNames() override { return m_names; }
    bool PartTooLarge() const { return m_partTooLarge; }
    bool Date1904() const override { return m_date1904; }

    bool LoadSheet(int index, SheetData& sheet, SheetLoad& load) override {
        if (index < 0 || index >= static_cast<int>(m_parts.size()))
            return load.Fail(LoadError::Unreadable, "the workbook has no such sheet");
        if (!LoadShared(load))
            return false;
        // Shared strings keep their indexes; inline strings follow them.
        sheet.shared = &m_shared;
        sheet.formatCodes = &m_formatCodes.codes;
        sheet.strings.clear();
        const int maxColumns = std::min(load.maxColumns, 16384);
        // Read row by row, a row is handed over when the next begins and then dropped with
        // its inline strings.
        const bool byRow = static_cast<bool>(load.onRow);
        int current = -1;
        bool halt = false;
        // Once counting, a row is only told to hold a counted cell or not.
        bool counting = false;
        bool kept = false; // counting: the row holds a cell StoreCell would keep
        bool holds = false;
        auto handOver = [&]() {
            if (current < 0)
                return;
            if (counting) {
                load.rowHolds = holds;
                if (kept && !load.onRow(current)) {
                    load.stopped = true;
                    halt = true;
                }
                kept = holds = false;
                return;
            }
            const int at = current - sheet.firstRow;
            if (at < 0 || at >= static_cast<int>(sheet.rows.size()))
                return;
            std::vector<CellData>& cells = sheet.rows[static_cast<std::size_t>(at)];
            if (!cells.empty() && !load.onRow(current)) {
                load.stopped = true;
                halt = true;
            }
            counting = load.countColumns != nullptr;
            // the row's room serves the next row
            cells.clear();
            sheet.strings.clear();
        };
        SheetScanner* self = nullptr;
        std::vector<CellRange> merges;
        auto onMerge = [&](const CellRange& range) {
            if (merges.size() < kMaxMergedRanges && range.firstCol < maxColumns)
                merges.push_back(range);
        };
        SheetScanner scanner([&](const ScannedCell& cell) {
            if (halt)
                return;
            if (byRow && cell.row >= 0 && cell.row != current) {
                if (cell.row < current) {
                    load.outOfOrder = true;
                    halt = true;
                    return;
                }
                handOver();
                if (halt)
                    return;
                current = cell.row;
                sheet.firstRow = current;
            }
            if (counting) {
                kept = kept || CellKept(cell, maxColumns);
                holds = holds || CellCounts(cell, *load.countColumns);
                // the row counts: its other cells tell nothing more
                if (holds && kept)
                    self->SkipRestOfRow();
            } else
                StoreCell(cell, sheet, maxColumns);
        }, onMerge);
        self = &scanner;
        // The part is inflated piece by piece as the scanner reads it.
        const std::uint64_t partBytes = PartSize(m_parts[index]);
        std::uint64_t readBytes = 0;
        std::vector<char> pending;
        const PartRead read = StreamPart(
            m_parts[index], kMaxSheetPartBytes, [&](char* data, std::size_t size) {
                const std::size_t left = FeedPiece(pending, data, size, scanner);
                readBytes += size;
                if (load.onBytes)
                    load.onBytes(readBytes, std::max(partBytes, readBytes));
                // one cell larger than this is no cell of a real workbook
                return !halt && !scanner.Done() && left <= kMaxPendingBytes;
            });
        if (halt)
            return false;
        if (read == PartRead::Stopped && !scanner.Done())
            return load.Fail(LoadError::TooLarge, "a cell of the sheet is too large");
        // damage past the cells costs only the merged ranges after it
        if ((read == PartRead::Missing || read == PartRead::Damaged) && !scanner.CellsDone())
            return load.Fail(LoadError::Unreadable, "the sheet could not be read");
        if (read == PartRead::TooLarge)
            return load.Fail(LoadError::TooLarge, "the sheet is too large");
        if (byRow) {
            // The merged ranges come after the rows they fill: the rows handed over lacked
            // their values, so the sheet is read again whole.
            if (std::any_of(merges.begin(), merges.end(),
                            [](const CellRange& range) { return range.FillsDataRows(); })) {
                load.outOfOrder = true;
                return false;
            }
            handOver();
            return !halt;
        }
        for (auto& cells : sheet.rows) {
            while (!cells.empty() && cells.back().type == CELLTYPE_EMPTY)
                cells.pop_back();
        }
        sheet.FillMerged(merges);
        return true;
    }

private:
    // A sheet part far larger than a full sheet of the widest form; and the bytes one cell
    // may take.
    static constexpr std::uint64_t kMaxSheetPartBytes = std::uint64_t{8} << 30;
    static constexpr std::size_t kMaxPendingBytes = std::size_t{64} << 20;
    // Merged ranges a sheet may have; a real one has a few.
    static constexpr std::size_t kMaxMergedRanges = std::size_t{1} << 20;
    // The other parts are read whole into a document tree.
    static constexpr std::uint64_t kMaxXmlPartBytes = std::uint64_t{512} << 20;
    // Past this size a part that inflates more than this ratio is a zip bomb; real sheets,
    // even of empty styled cells, stay far below it.
    static constexpr std::uint64_t kBombCheckBytes = std::uint64_t{16} << 20;
    static constexpr std::uint64_t kBombRatio = 1000;

    enum class PartRead { Ok, Missing, Damaged, TooLarge, Stopped };

    // The inflated size the zip directory claims; 0 when it claims none.
    std::uint64_t PartSize(const std::string& name) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(m_archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return 0;
        return stat.size;
    }

    // Room in front of each piece for the bytes the piece before left unread, so that a cell
    // cut between two pieces is put together without copying the piece.
    static constexpr std::size_t kHeadroom = std::size_t{64} << 10;
    static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
    // Parts past this size inflate on a thread of their own while the pieces before are read.
    static constexpr std::uint64_t kAheadBytes = std::uint64_t{4} << 20;

    // Hands the part's bytes to `sink` in pieces and once more with none at the end; the sink
    // returns false to stop. Each piece may be written kHeadroom bytes in front of its start.
    PartRead StreamPart(const std::string& name, std::uint64_t limit,
                        const std::function<bool(char*, std::size_t)>& sink) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(m_archive, name.c_str(), 0, &stat) != 0)
            return PartRead::Missing;
        const std::uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
        // a claimed size past the limit, or one no compression reaches, is refused unread
        if ((stat.valid & ZIP_STAT_SIZE) &&
            (stat.size > limit ||
             (stat.size > kBombCheckBytes && stat.size / kBombRatio > compressed)))
            return PartRead::TooLarge;
        zip_file_t* file = zip_fopen(m_archive, name.c_str(), 0);
        if (!file)
            return PartRead::Damaged;
        std::uint64_t total = 0;
        // One piece inflated into `piece`: Ok with its size, or why the part ends here.
        auto inflateInto = [&](std::vector<char>& piece, std::size_t& size) {
            const zip_int64_t got = zip_fread(file, piece.data() + kHeadroom, kPieceBytes);
            size = 0;
            if (got < 0)
                return PartRead::Damaged;
            total += static_cast<std::uint64_t>(got);
            if (total > limit || (total > kBombCheckBytes && total / kBombRatio > compressed))
                return PartRead::TooLarge;
            size = static_cast<std::size_t>(got);
            return PartRead::Ok;
        };
        const bool ahead = !(stat.valid & ZIP_STAT_SIZE) || stat.size > kAheadBytes;
        const PartRead result = ahead ? StreamAhead(inflateInto, sink) : StreamInline(inflateInto, sink);
        zip_fclose(file);
        return result;
    }

    template <class Inflate>
    static PartRead StreamInline(Inflate& inflateInto, const std::function<bool(char*, std::size_t)>& sink) {
        std::vector<char> piece(kHeadroom + kPieceBytes);
        for (;;) {
            std::size_t size = 0;
            const PartRead read = inflateInto(piece, size);
            if (read != PartRead::Ok)
                return read;
            if (!sink(piece.data() + kHeadroom, size))
                return PartRead::Stopped;
            if (size == 0)
                return PartRead::Ok;
        }
    }

    // The next pieces inflate on another thread while the sink reads this one.
    template <class Inflate>
    static PartRead StreamAhead(Inflate& inflateInto, const std::function<bool(char*, std::size_t)>& sink) {
        constexpr int kPieces = 3;
        std::vector<char> pieces[kPieces];
        std::size_t sizes[kPieces] = {};
        for (auto& piece : pieces)
            piece.resize(kHeadroom + kPieceBytes);
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<int> ready;
        std::deque<int> unused{0, 1, 2};
        bool stop = false;
        bool ended = false;
        PartRead end = PartRead::Ok;
        std::thread inflater([&]() {
            for (;;) {
                int at = -1;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    changed.wait(lock, [&]() { return stop || !unused.empty(); });
                    if (stop)
                        return;
                    at = unused.front();
                    unused.pop_front();
                }
                std::size_t size = 0;
                PartRead read = PartRead::Ok;
                try {
                    read = inflateInto(pieces[at], size);
                } catch (...) {
                    read = PartRead::Damaged;
                }
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    sizes[at] = size;
                    ready.push_back(at);
                    if (read != PartRead::Ok || size == 0) {
                        ended = true;
                        end = read;
                    }
                }
                changed.notify_all();
                if (read != PartRead::Ok || size == 0)
                    return;
            }
        });
        auto finish = [&]() {
            {
                std::lock_guard<std::mutex> lock(mutex);
                stop = true;
            }
            changed.notify_all();
            inflater.join();
        };
        PartRead result = PartRead::Ok;
        try {
            for (;;) {
                int at = -1;
                bool last = false;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    changed.wait(lock, [&]() { return !ready.empty(); });
                    at = ready.front();
                    ready.pop_front();
                    last = ended && ready.empty();
                }
                // the piece that ends a damaged or oversized part is not read
                if (last && end != PartRead::Ok) {
                    result = end;
                    break;
                }
                if (!sink(pieces[at].data() + kHeadroom, sizes[at])) {
                    result = PartRead::Stopped;
                    break;
                }
                if (last)
                    break;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    unused.push_back(at);
                }
                changed.notify_all();
            }
        } catch (...) {
            finish();
            throw;
        }
        finish();
        return result;
    }

    // Feeds `scanner` a piece behind the bytes the last piece left unread (in the piece's
    // headroom, or on their own when more than that); keeps what it leaves and returns its size.
    template <class Scanner>
    static std::size_t FeedPiece(std::vector<char>& left, char* data, std::size_t size,
                                 Scanner& scanner) {
        const bool final = size == 0;
        if (left.size() > kHeadroom) {
            left.insert(left.end(), data, data + size);
            const std::size_t used = scanner.Feed(left.data(), left.data() + left.size(), final);
            left.erase(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(used));
            return left.size();
        }
        char* begin = data - left.size();
        if (!left.empty())
            std::memcpy(begin, left.data(), left.size());
        char* end = data + size;
        const std::size_t used = scanner.Feed(begin, end, final);
        left.assign(begin + used, end);
        return left.size();
    }

    // A text that is more than blanks and non-breaking spaces, read as far as a reader reads
    // it (up to a NUL).
    static bool HoldsVisibleText(const char* text) {
        for (; *text; ++text) {
            const char c = *text;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f' &&
                c != '\xA0')
                return true;
        }
        return false;
    }

    static std::string InlineText(const ScannedCell& scanned, bool* folded = nullptr) {
        std::string text =
            scanned.type == "str" ? DecodeXmlText(scanned.value) : scanned.inlineText;
        if (text.find("_x") != std::string::npos)
            text = DecodeEscapes(text);
        if (folded)
            *folded = false;
        if (std::any_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            text = Utf8ToWin1252(text.data(), text.size(), folded);
        return text;
    }

    // A formula cell whose result the part does not hold: none at all (a script wrote the
    // formula alone), a number that is none, or a number where the formula makes text.
    static bool ResultNotHeld(const ScannedCell& scanned) {
        if (!scanned.hasFormula)
            return false;
        const std::string_view type = scanned.type;
        if (type == "str")
            return !scanned.hasValue;
        if (!type.empty() && type != "n")
            return false;
        std::string_view text = scanned.value;
        while (!text.empty() && (text.front() == ' ' || text.front() == '+'))
            text.remove_prefix(1);
        double number = 0;
        if (text.empty() ||
            std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
            return true;
        return FormulaMakesText(DecodeXmlText(scanned.formula));
    }

    // Whether StoreCell would keep the cell.
    bool CellKept(const ScannedCell& scanned, int maxColumns) const {
        if (scanned.row < 0 || scanned.col < 0 || scanned.row >= 1048576 ||
            scanned.col >= maxColumns)
            return false;
        if (ResultNotHeld(scanned))
            return true;
        const std::string_view type = scanned.type;
        if (type == "s")
            return scanned.hasValue;
        if (type == "d") {
            double serial = 0;
            return SerialFromIsoDate(scanned.value, serial);
        }
        return type == "inlineStr" || type == "str" || type == "b" || type == "e" ||
               scanned.hasValue || scanned.hasStyle;
    }

    // Whether the cell, as StoreCell would keep it, makes its row count: a number, an error or
    // a visible text in a counted column.
    bool CellCounts(const ScannedCell& scanned, const std::vector<bool>& columns) const {
        if (scanned.row < 0 || scanned.row >= 1048576 || scanned.col < 0 ||
            scanned.col >= static_cast<int>(columns.size()) ||
            !columns[static_cast<std::size_t>(scanned.col)])
            return false;
        if (ResultNotHeld(scanned))
            return true;
        const std::string_view type = scanned.type;
        if (type == "s") {
            if (!scanned.hasValue)
                return false;
            unsigned long index = 0;
            std::from_chars(scanned.value.data(), scanned.value.data() + scanned.value.size(),
                            index);
            return index < m_shared.Size() && HoldsVisibleText(m_shared.At(index));
        }
        if (type == "inlineStr" || type == "str")
            return HoldsVisibleText(InlineText(scanned).c_str());
        if (type == "b")
            return false;
        if (type == "d") {
            double serial = 0;
            return SerialFromIsoDate(scanned.value, serial);
        }
        return type == "e" || scanned.hasValue;
    }

    void StoreCell(const ScannedCell& scanned, SheetData& sheet, int maxColumns) {
        if (scanned.row < 0 || scanned.col < 0 || scanned.row >= 1048576 ||
            scanned.col >= maxColumns)
            return;
        const std::string_view type = scanned.type;
        CellData cell;
        if (ResultNotHeld(scanned)) {
            cell.type = CELLTYPE_ERROR;
            cell.number = kErrorCodeNoResult;
        } else if (type == "s") {
            if (!scanned.hasValue)
                return;
            unsigned long index = 0;
            std::from_chars(scanned.value.data(), scanned.value.data() + scanned.value.size(),
                            index);
            cell.type = CELLTYPE_STRING;
            if (index < m_shared.Size()) {
                cell.text = static_cast<std::uint32_t>(index);
                cell.folded = m_shared.Folded(index);
                sheet.anyFolded = sheet.anyFolded || cell.folded;
            } else {
                cell.text = static_cast<std::uint32_t>(m_shared.Size() + sheet.strings.size());
                sheet.strings.emplace_back();
            }
        } else if (type == "inlineStr" || type == "str") {
            // One copy per text: most need neither escapes resolved nor recoding.
            bool folded = false;
            std::string text = InlineText(scanned, &folded);
            cell.type = CELLTYPE_STRING;
            cell.folded = folded;
            sheet.anyFolded = sheet.anyFolded || folded;
            cell.text = static_cast<std::uint32_t>(m_shared.Size() + sheet.strings.size());
            sheet.strings.push_back(std::move(text));
        } else if (type == "b") {
            cell.type = CELLTYPE_BOOLEAN;
            cell.number = scanned.value == "1" ? 1 : 0;
        } else if (type == "d") {
            // an ISO 8601 date cell
            double serial = 0;
            if (!SerialFromIsoDate(scanned.value, serial))
                return;
            cell.type = CELLTYPE_NUMBER;
            cell.date = true;
            cell.number = serial - (m_date1904 ? 1462 : 0);
            if (scanned.style >= 0 && scanned.style < static_cast<int>(m_numberLooks.size()) &&
                m_numberLooks[scanned.style] == NumberLook::Date)
                cell.numFormat = m_styleFormats[scanned.style];
        } else if (type == "e") {
            cell.type = CELLTYPE_ERROR;
            cell.number = ErrorCodeOfText(std::string(scanned.value).c_str());
        } else if (scanned.hasValue) {
            cell.type = CELLTYPE_NUMBER;
            std::string_view text = scanned.value;
            while (!text.empty() && (text.front() == ' ' || text.front() == '+'))
                text.remove_prefix(1);
            std::from_chars(text.data(), text.data() + text.size(), cell.number);
            const NumberLook look =
                scanned.style >= 0 && scanned.style < static_cast<int>(m_numberLooks.size())
                    ? m_numberLooks[scanned.style]
                    : NumberLook::Plain;
            cell.date = look == NumberLook::Date;
            cell.percent = look == NumberLook::Percent;
            if (scanned.style >= 0 && scanned.style < static_cast<int>(m_styleFormats.size())) {
                cell.numFormat = m_styleFormats[scanned.style];
                cell.folded = m_styleFolded[scanned.style];
                sheet.anyFolded = sheet.anyFolded || cell.folded;
            }
        } else if (scanned.hasStyle) {
            cell.type = CELLTYPE_BLANK;
        } else {
            return;
        }
        sheet.Put(scanned.row, scanned.col) = cell;
    }

    bool LoadShared(SheetLoad& load) {
        if (m_sharedLoaded)
            return true;
        m_sharedLoaded = true;
        if (!m_sharedStringsPart.empty())
            ReadSharedStrings();
        if (m_partTooLarge)
            return load.Fail(LoadError::TooLarge, "the shared strings are too large");
        pugi::xml_document styles;
        if (m_stylesPart.empty() || !ReadXml(m_stylesPart, styles))
            return !m_partTooLarge ||
                   load.Fail(LoadError::TooLarge, "the styles are too large");
        const pugi::xml_node root = Child(styles, "styleSheet");
        struct Custom {
            NumberLook look;
            std::uint32_t code;
            bool folded;
        };
        std::map<int, Custom> custom;
        for (pugi::xml_node fmt : Child(root, "numFmts").children()) {
            if (!IsNamed(fmt, "numFmt"))
                continue;
            const char* code = Attribute(fmt, "formatCode").value();
            bool folded = false;
            const std::string text = Utf8ToWin1252(code, std::strlen(code), &folded);
            custom[Attribute(fmt, "numFmtId").as_int()] = {NumberLookOfFormatCode(text),
                                                           m_formatCodes.Add(text), folded};
        }
        for (pugi::xml_node xf : Child(root, "cellXfs").children()) {
            if (!IsNamed(xf, "xf"))
                continue;
            const int id = Attribute(xf, "numFmtId").as_int(0);
            const auto found = custom.find(id);
            if (found != custom.end()) {
                m_numberLooks.push_back(found->second.look);
                m_styleFormats.push_back(found->second.code);
                m_styleFolded.push_back(found->second.folded);
            } else {
                const char* builtIn = BuiltInFormatCode(id);
                m_numberLooks.push_back(NumberLookOfFormatId(id));
                m_styleFormats.push_back(builtIn ? m_formatCodes.Add(builtIn) : 0);
                m_styleFolded.push_back(false);
            }
        }
        return true;
    }

    // The shared strings as they inflate, item by item into one pool: no document tree and
    // no part held whole. A part that cannot be read whole gives no shared strings.
    void ReadSharedStrings() {
        SharedStringScanner scanner([this](std::string& text) {
            if (text.find("_x") != std::string::npos)
                text = DecodeEscapes(text);
            bool folded = false;
            std::string read = Utf8ToWin1252(text.data(), text.size(), &folded);
            m_shared.Add(read, folded);
        });
        std::vector<char> pending;
        const PartRead read = StreamPart(
            m_sharedStringsPart, kMaxXmlPartBytes, [&](char* data, std::size_t size) {
                return FeedPiece(pending, data, size, scanner) <= kMaxPendingBytes;
            });
        if (read == PartRead::TooLarge)
            m_partTooLarge = true;
        if (read != PartRead::Ok)
            m_shared = TextPool();
        m_shared.chars.shrink_to_fit();
        m_shared.starts.shrink_to_fit();
    }

    // The whole part, grown as it inflates: the size the zip directory claims sizes nothing.
    bool ReadPart(const std::string& name, std::vector<char>& bytes) {
        const PartRead read =
            StreamPart(name, kMaxXmlPartBytes, [&bytes](char* data, std::size_t size) {
                bytes.insert(bytes.end(), data, data + size);
                return true;
            });
        if (read == PartRead::TooLarge)
            m_partTooLarge = true;
        return read == PartRead::Ok;
    }

    bool ReadXml(const std::string& name, pugi::xml_document& doc) {
        std::vector<char> bytes;
        if (!ReadPart(name, bytes))
            return false;
        return static_cast<bool>(doc.load_buffer(
            bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single));
    }

    zip_t* m_archive;
    std::vector<std::string> m_names;
    std::vector<std::string> m_parts;
    std::string m_sharedStringsPart;
    std::string m_stylesPart;
    bool m_date1904 = false;
    bool m_sharedLoaded = false;
    bool m_partTooLarge = false;
    TextPool m_shared;
    std::vector<NumberLook> m_numberLooks; // per cell style
    FormatCodes m_formatCodes;
    std::vector<std::uint32_t> m_styleFormats; // per cell style: index into m_formatCodes
    std::vector<bool> m_styleFolded; // per cell style: its format's letters read as nearest
};

// An encrypted package is a compound file holding "EncryptedPackage" instead of a zip.
bool IsEncryptedPackage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    if (head != QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return false;
    file.seek(0);
    const QByteArray all = file.readAll();
    const QByteArray name =
        QByteArray::fromRawData("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    return all.contains(name);
}

} // namespace

std::unique_ptr<SheetSource> OpenXlsx(const QString& path, LoadError& error, std::string& message) {
    if (!QFileInfo(path).isFile()) {
        error = LoadError::NotFound;
        message = "the file does not exist";
        return nullptr;
    }
    if (IsEncryptedPackage(path)) {
        error = LoadError::Password;
        message = "the workbook is protected by a password";
        return nullptr;
    }
    int code = 0;
    const QByteArray local = QFile::encodeName(path);
    zip_t* archive = zip_open(local.constData(), ZIP_RDONLY, &code);
    if (!archive) {
        error = LoadError::Unreadable;
        message = "the file is damaged or is no .xlsx workbook";
        return nullptr;
    }
    auto source = std::make_unique<XlsxSource>(archive);
    if (!source->Open(message)) {
        error = source->PartTooLarge() ? LoadError::TooLarge : LoadError::Unreadable;
        message = "the file is damaged or is no .xlsx workbook";
        return nullptr;
    }
    return source;
}

} // namespace xl::detail
