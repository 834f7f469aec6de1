// Every damaged or hostile input found so far, replayed through the program's own entry
// points: each gives its message, in bounded memory, and the program goes on.
#include "fuzz/FuzzEntries.h"

#include "import/FunctionsImport.h"
#include "import/XlBook.h"
#include "import/XlsxScanner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const QString kRegressions = QStringLiteral(PW_FUZZ_REGRESSIONS);

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The peak resident size since the last reset, in bytes; -1 where the system tells none.
long long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear);
}

struct Replay {
    std::string message;
    long long peakGrowth = -1; // bytes above the resident size before the run
};

Replay RunEntry(const std::string& entryName, const QString& path) {
    const QByteArray bytes = ReadAll(path);
    const fuzz::Entry entry = fuzz::EntryNamed(entryName);
    Replay replay;
    const bool measured = ResetPeak();
    const long long before = PeakResidentBytes();
    replay.message = entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
    if (measured && before >= 0)
        replay.peakGrowth = PeakResidentBytes() - before;
    return replay;
}

constexpr long long kPeakBound = 256LL << 20;

const char* const kTenUnreadable =
    "could not be read: it is damaged or is not a 1099 file. A new empty document has been "
    "started.";
const char* const kTooLarge = "could not be read: it is too large or damaged. Nothing was imported.";
const char* const kNoRecords = "holds no records below its header row";
const char* const kDamaged = "could not be read. It may be damaged or not a workbook.";

struct Case {
    const char* entry;
    const char* file;
    const char* message; // a part of the message shown; "" when the input reads cleanly
};

// The reproducers of damaged and hostile input, each with the message it must give.
const Case kCases[] = {
    {"ten", "ten-2g-string-40bytes.ten", kTenUnreadable},
    {"ten", "ten-found-oom-readstring.ten", kTenUnreadable},
    {"ten", "ten-nec-100m-columns.ten", kTenUnreadable},
    {"ten", "ten-nec-2g-columns.ten", kTenUnreadable},
    {"ten", "ten-rows-2g-one-record.ten", kTenUnreadable},
    {"ten", "ten-negative-counts.ten", kTenUnreadable},
    {"ten", "ten-store-count-negative.ten", kTenUnreadable},
    {"ten", "ten-present-flag-7.ten", kTenUnreadable},
    {"ten", "ten-item-count-negative.ten", kTenUnreadable},
    {"ten", "ten-1099a-50-records.ten",
     "The document holds 50 Form 1099-A records, but a document holds at most 49 records of "
     "this form: the first 49 were opened and 1 record was left out."},
    {"ten", "ten-1099q-50-records.ten",
     "The document holds 50 Form 1099-Q records, but a document holds at most 49 records of "
     "this form: the first 49 were opened and 1 record was left out."},
    {"xlsx", "xlsx-size-lie-4g.xlsx", kTooLarge},
    {"xlsx", "xlsx-found-oom-readpart.xlsx", kTooLarge},
    {"xlsx", "xlsx-xfd-1k-rows.xlsx", kNoRecords},
    {"xlsx", "xlsx-xfd-64k-rows.xlsx", kNoRecords},
    {"xlsx", "xlsx-cellref-overflow.xlsx", kNoRecords},
    {"xlsx", "xlsx-date-hour-overflow.xlsx", kNoRecords},
    {"xls", "xls-iconv-stack-overread.xls", kDamaged},
    {"xls", "xls-leak-16b.xls", kNoRecords},
    {"xls", "xls-leak-4992b.xls", ""},
    {"xls", "xls-dims-65536x256.xls", ""},
    {"xls", "xls-written-16437-char-text.xls", kNoRecords},
    {"profile", "profile-lists-nested-30000-deep.conf", ""},
    {"profile", "profile-maps-nested-8000-deep.conf", ""},
    {"profile", "profile-variants-nested-20000-deep.conf", ""},
    {"profile", "profile-datetime-lists-nested-10000-deep.conf", ""},
    {"profile", "profile-list-claims-4g-items.conf", ""},
    {"profile", "profile-commas-64k.conf", ""},
    {"profile", "profile-nul-bytes.conf", ""},
    {"profile", "profile-open-quote.conf", ""},
    {"profile", "profile-random-bytes.conf", ""},
    {"profile", "profile-found-slow-quoted-commas.conf", ""},
};

class Reproducer : public testing::TestWithParam<Case> {};

TEST_P(Reproducer, GivesItsMessageInBoundedMemory) {
    const Case& c = GetParam();
    const QString path = kRegressions + QLatin1Char('/') + QLatin1String(c.entry) +
                         QLatin1Char('/') + QLatin1String(c.file);
    ASSERT_TRUE(QFileInfo::exists(path)) << c.file;
    const Replay replay = RunEntry(c.entry, path);
    if (*c.message)
        EXPECT_NE(replay.message.find(c.message), std::string::npos) << replay.message;
    else
        EXPECT_EQ(replay.message, "");
    if (replay.peakGrowth >= 0) {
        EXPECT_LT(replay.peakGrowth, kPeakBound);
    }
}

INSTANTIATE_TEST_SUITE_P(BadInputs, Reproducer, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.file;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The program's own .xls with a text long enough that its shared strings need a second
// CONTINUE record reads back whole.
TEST(FoundInputs, LongTextOfOurOwnXlsReadsBack) {
    xl::BookPtr book(OpenWorkbook(kRegressions + QStringLiteral("/xls/xls-written-16437-char-text.xls")));
    ASSERT_TRUE(book);
    xl::Sheet* sheet = book->getSheet(0);
    ASSERT_TRUE(sheet);
    std::size_t longest = 0;
    for (int r = 0; r < sheet->lastRow(); ++r)
        for (int c = 0; c < 8; ++c)
            if (const char* text = sheet->readStr(r, c))
                longest = std::max(longest, std::strlen(text));
    EXPECT_GE(longest, 16437u);
}

// Every input the fuzz targets ever found, in the folder of its target: no crash, bounded
// memory, whatever the message.
TEST(FoundInputs, ReplayThroughTheirEntries) {
    int replayed = 0;
    for (const char* entry : {"ten", "xlsx", "xls", "review", "bmp", "profile"}) {
        const QDir dir(kRegressions + QLatin1Char('/') + QLatin1String(entry));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            const Replay replay = RunEntry(entry, file.filePath());
            if (replay.peakGrowth >= 0) {
                EXPECT_LT(replay.peakGrowth, kPeakBound) << file.fileName().toStdString();
            }
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

// Bare sheet parts with references and row numbers far past the sheet: no cell wraps round
// to a cell inside the sheet.
TEST(FoundInputs, OverlongReferencesStayOutsideTheSheet) {
    const QDir dir(kRegressions + QStringLiteral("/sheetxml"));
    const QFileInfoList files = dir.entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const QByteArray xml = ReadAll(file.filePath());
        int cells = 0;
        xl::detail::ScanWorksheet(xml.constData(), xml.constData() + xml.size(),
                                  [&](const xl::detail::ScannedCell& cell) {
                                      ++cells;
                                      EXPECT_TRUE(cell.row >= 1048576 || cell.col >= 16384)
                                          << file.fileName().toStdString() << " " << cell.row
                                          << " " << cell.col;
                                  });
        EXPECT_GT(cells, 0) << file.fileName().toStdString();
    }
}

} // namespace
