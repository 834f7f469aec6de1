#include "document/Archive.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "platform/FileFailure.h"
#include "platform/SafeFile.h"

#include "support/FileLimits.h"
#include "support/LinkCases.h"
#include "support/OwnerCases.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::SaveArtifact;
using testing_support::WriteAll;

namespace {

// Builds .ten bytes by hand, independently of the writer.
struct Bytes {
    QByteArray data;
    Bytes& byte(int v) {
        data.append(static_cast<char>(v));
        return *this;
    }
    Bytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            data.append(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        return *this;
    }
    Bytes& word(int v) {
        data.append(static_cast<char>(v & 0xff)).append(static_cast<char>((v >> 8) & 0xff));
        return *this;
    }
    Bytes& str(const std::string& s) {
        if (s.size() < 255)
            byte(static_cast<int>(s.size()));
        else if (s.size() < 0xfffe)
            byte(0xff).word(static_cast<int>(s.size()));
        else
            byte(0xff).word(0xffff).i32(static_cast<int32_t>(s.size()));
        data.append(s.data(), static_cast<qsizetype>(s.size()));
        return *this;
    }
    Bytes& item(const std::string& text, int tag = 0, int check = 0, int selection = 0) {
        return i32(1).i32(tag).str(text).i32(check).i32(selection);
    }
};

Bytes HeaderAndEmpty1096(int storeCount) {
    Bytes b;
    b.byte(1).i32(storeCount).i32(1).i32(50);
    for (int i = 0; i < 50; ++i)
        b.item("");
    return b;
}

class CountingView final : public CDocumentView {
public:
    void OnUpdate(int hint) override { hints.push_back(hint); }
    QString CheckCanStore() const override { return refusal; }
    std::vector<int> hints;
    QString refusal;
};

RecordTable SampleTable(int rows, int columns, const std::string& prefix) {
    RecordTable table;
    for (int r = 0; r < rows; ++r) {
        RecordRow row;
        for (int c = 0; c < columns; ++c)
            row.push_back(prefix + std::to_string(r) + "." + std::to_string(c));
        table.push_back(row);
    }
    return table;
}

} // namespace

TEST(DocumentFile, NewDocumentBytes) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    const QString path = NewTempFolder(QStringLiteral("doc")) + QStringLiteral("/new.ten");
    QString error;
    ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
    SaveArtifact(QStringLiteral("ten"), QStringLiteral("all-new-document.ten"), path);

    Bytes expected = HeaderAndEmpty1096(29);
    for (int f = 1; f < 29; ++f)
        expected.i32(1).i32(2).item("").item("");
    EXPECT_EQ(ReadAll(path), expected.data);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
}

#ifndef _WIN32
// A document saved to a name reached through links replaces the document that opening the name
// reads; a loop of links is refused with its cause and changes nothing.
TEST(DocumentFile, SaveWritesWhereTheNameOpensThroughLinks) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    const QString plain = NewTempFolder(QStringLiteral("doc-plain")) + QStringLiteral("/new.ten");
    QString error;
    ASSERT_TRUE(doc.SaveDocument(plain, &error)) << error.toStdString();
    EXPECT_EQ(testing_support::WriteThroughEveryLink(
                  QStringLiteral("doc-links"), ReadAll(plain),
                  [&doc](const QString& name, QString* error) {
                      return doc.SaveDocument(name, error);
                  },
                  {}, QStringLiteral(".ten"))
                  .toStdString(),
              "");
}
#endif

#ifndef _WIN32
// A document saved over another user's, or over one of a shared group, keeps its owner and group
// where the one saving may keep them, as saving in place would.
TEST(DocumentFile, SaveKeepsTheOwnerAndGroupOfTheDocument) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the users of the cases";
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    const QString plain = NewTempFolder(QStringLiteral("doc-plain")) + QStringLiteral("/new.ten");
    QString error;
    ASSERT_TRUE(doc.SaveDocument(plain, &error)) << error.toStdString();
    EXPECT_EQ(testing_support::KeepsOwnerThroughEveryCase(
                  QStringLiteral("doc-owner"), ReadAll(plain),
                  [&doc](const QString& name, QString* error) {
                      return doc.SaveDocument(name, error);
                  },
                  {}, QStringLiteral(".ten"))
                  .toStdString(),
              "");
}
#endif

TEST(DocumentFile, EveryStoreRoundTrips) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    CViewData* form1096 = doc.GetViewData(FormId::F1096);
    for (int i = 0; i < 50; ++i)
        form1096->GetAt(i)->Set(0, "v" + std::to_string(i), i % 2, i % 5);
    for (int f = 1; f < kFormCount; ++f) {
        int index = 0;
        StoreRecordTable(*doc.GetViewData(f), index, SampleTable(f % 3 + 1, g_formFieldCount[f], "f" + std::to_string(f) + ":"),
                         g_formFieldCount[f]);
    }
    // Texts of every length class of the archive's string encoding.
    doc.GetViewData(FormId::F1099NEC)->GetAt(2)->SetText(std::string(254, 'a'));
    doc.GetViewData(FormId::F1099NEC)->GetAt(3)->SetText(std::string(300, 'b'));
    doc.GetViewData(FormId::F1099NEC)->GetAt(4)->SetText(std::string(70000, 'c'));
    doc.GetViewData(FormId::F1099NEC)->GetAt(5)->SetText("line 1\r\nline 2 \x93quoted\x94");

    const QString path = NewTempFolder(QStringLiteral("doc")) + QStringLiteral("/full.ten");
    QString error;
    ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
    SaveArtifact(QStringLiteral("ten"), QStringLiteral("all-round-trip.ten"), path);

    CPanelwrightDoc loaded;
    ASSERT_TRUE(loaded.OpenDocument(path, &error)) << error.toStdString();
    ASSERT_EQ(loaded.GetViewDataCount(), 29);
    for (int i = 0; i < 50; ++i) {
        const auto item = loaded.GetViewData(FormId::F1096)->GetAt(i);
        EXPECT_EQ(item->GetText(), "v" + std::to_string(i));
        EXPECT_EQ(item->GetCheck(), i % 2);
        EXPECT_EQ(item->GetSelection(), i % 5);
    }
    for (int f = 1; f < kFormCount; ++f) {
        const CViewData& a = *doc.GetViewData(f);
        const CViewData& b = *loaded.GetViewData(f);
        EXPECT_EQ(b.GetCount(), GetFormCellCapacity(f));
        const int used = GetStoreRowCount(a) * GetStoreColumnCount(a) + 2;
        for (int i = 0; i < used; ++i)
            ASSERT_EQ(a.GetAt(i)->GetText(), b.GetAt(i)->GetText()) << "form " << f << " item " << i;
    }
}

TEST(DocumentFile, OpeningAndSavingAgainGivesTheSameBytes) {
    Bytes file;
    file.byte(1).i32(29).i32(1).i32(50);
    for (int i = 0; i < 50; ++i)
        file.item(i % 7 ? "" : "1096 value " + std::to_string(i), i == 5 ? -3 : 0, i % 2, i % 4);
    for (int f = 1; f < kFormCount; ++f) {
        if (f != ToFormIndex(FormId::F1099NEC)) {
            file.i32(1).i32(2).item("").item("");
            continue;
        }
        // Two records whose texts cover every length class of the string encoding.
        const int columns = g_formFieldCount[f];
        file.i32(1).i32(2 + 2 * columns).item("2").item(std::to_string(columns));
        const size_t lengths[] = {0, 1, 254, 255, 300, 65533, 65534, 70000};
        for (int cell = 0; cell < 2 * columns; ++cell) {
            const size_t length = lengths[static_cast<size_t>(cell) % std::size(lengths)];
            file.item(std::string(length, static_cast<char>('a' + cell % 26)), 0, cell == 3,
                      cell == 4 ? 7 : 0);
        }
    }
    const QString folder = NewTempFolder(QStringLiteral("bytes"));
    WriteAll(folder + QStringLiteral("/in.ten"), file.data);

    CPanelwrightDoc doc;
    QString error;
    ASSERT_TRUE(doc.OpenDocument(folder + QStringLiteral("/in.ten"), &error)) << error.toStdString();
    ASSERT_TRUE(doc.SaveDocument(folder + QStringLiteral("/out.ten"), &error)) << error.toStdString();
    EXPECT_TRUE(ReadAll(folder + QStringLiteral("/out.ten")) == file.data);
}

// A document of many megabytes goes through the writer's buffers and its writing thread in
// turn: the file still holds exactly the bytes of the layout, in order.
TEST(DocumentFile, LargeDocumentIsSavedByteForByte) {
    const int records = 20000;
    const int columns = g_formFieldCount[FormId::F1099NEC];
    Bytes file = HeaderAndEmpty1096(29);
    for (int f = 1; f < kFormCount; ++f) {
        if (f != ToFormIndex(FormId::F1099NEC)) {
            file.i32(1).i32(2).item("").item("");
            continue;
        }
        file.i32(1).i32(2 + records * columns).item(std::to_string(records)).item(std::to_string(columns));
        for (int cell = 0; cell < records * columns; ++cell)
            file.item(cell % 5 ? "record " + std::to_string(cell) : std::string(), 0,
                      cell % 997 == 0, cell % 1009 == 0 ? 2 : 0);
    }
    ASSERT_GT(file.data.size(), 12 << 20);
    const QString folder = NewTempFolder(QStringLiteral("large"));
    WriteAll(folder + QStringLiteral("/in.ten"), file.data);

    CPanelwrightDoc doc;
    QString error;
    ASSERT_TRUE(doc.OpenDocument(folder + QStringLiteral("/in.ten"), &error)) << error.toStdString();
    ASSERT_TRUE(doc.SaveDocument(folder + QStringLiteral("/out.ten"), &error)) << error.toStdString();
    EXPECT_TRUE(ReadAll(folder + QStringLiteral("/out.ten")) == file.data);
}

namespace {

// A device that takes `room` bytes and then refuses, as a full disk does.
class FullDevice final : public QIODevice {
public:
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (written.size() + size > m_room) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written.append(data, size);
        return size;
    }

private:
    qint64 m_room;
};

} // namespace

// The writing thread's failure reaches the encoding side as the device's reason, and nothing
// is written after it; a writer given up half-way stops without waiting for the rest.
TEST(DocumentFile, OverlappedWriterReportsTheDevicesRefusal) {
    std::string chunk(100000, 'x');
    for (size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<char>('a' + i % 26);
    {
        FullDevice device(3 << 20);
        std::string message;
        try {
            ArchiveWriter writer(device, ArchiveWriter::Overlapped{});
            for (int i = 0; i < 100; ++i)
                writer.WriteBytes(chunk.data(), chunk.size());
            writer.Flush();
        } catch (const ArchiveError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, "no space left on device");
        EXPECT_LE(device.written.size(), 3 << 20);
        for (qsizetype i = 0; i < device.written.size(); i += 4099)
            ASSERT_EQ(device.written[i], chunk[static_cast<size_t>(i) % chunk.size()]) << i;
    }
    {
        FullDevice device(1 << 30);
        {
            ArchiveWriter writer(device, ArchiveWriter::Overlapped{});
            for (int i = 0; i < 50; ++i)
                writer.WriteBytes(chunk.data(), chunk.size());
        }
        EXPECT_LT(device.written.size(), 50 * 100000);
    }
}

TEST(DocumentFile, ShortAndLongStoreCounts) {
    // 17 stores: the missing ones come back empty.
    Bytes seventeen = HeaderAndEmpty1096(17);
    for (int f = 1; f < 17; ++f)
        seventeen.i32(1).i32(3).item("1").item("1").item("cell" + std::to_string(f));
    // 30 stores: the 30th is read and dropped.
    Bytes thirty = HeaderAndEmpty1096(30);
    for (int f = 1; f < 30; ++f)
        thirty.i32(1).i32(3).item("1").item("1").item("cell" + std::to_string(f));
    const QString folder = NewTempFolder(QStringLiteral("counts"));
    WriteAll(folder + QStringLiteral("/17.ten"), seventeen.data);
    WriteAll(folder + QStringLiteral("/30.ten"), thirty.data);

    CPanelwrightDoc doc;
    QString error;
    ASSERT_TRUE(doc.OpenDocument(folder + QStringLiteral("/17.ten"), &error)) << error.toStdString();
    ASSERT_EQ(doc.GetViewDataCount(), 29);
    EXPECT_EQ(GetStoreCell(*doc.GetViewData(16), 0), "cell16");
    EXPECT_EQ(GetStoreRowCount(*doc.GetViewData(17)), 0);
    EXPECT_EQ(doc.GetViewData(28)->GetCount(), GetFormCellCapacity(28));

    ASSERT_TRUE(doc.OpenDocument(folder + QStringLiteral("/30.ten"), &error)) << error.toStdString();
    ASSERT_EQ(doc.GetViewDataCount(), 29);
    EXPECT_EQ(GetStoreCell(*doc.GetViewData(28), 0), "cell28");
}

TEST(DocumentFile, ItemsBeyondCapacityAreDropped) {
    Bytes b = HeaderAndEmpty1096(2);
    b.i32(1).i32(1205).item("0").item("24");
    for (int i = 2; i < 1205; ++i)
        b.item("i" + std::to_string(i));
    const QString path = NewTempFolder(QStringLiteral("over")) + QStringLiteral("/over.ten");
    WriteAll(path, b.data);
    CPanelwrightDoc doc;
    QString error;
    ASSERT_TRUE(doc.OpenDocument(path, &error)) << error.toStdString();
    const CViewData* store = doc.GetViewData(FormId::F1099A);
    EXPECT_EQ(store->GetCount(), 1200);
    EXPECT_EQ(store->GetAt(1199)->GetText(), "i1199");
    EXPECT_EQ(store->GetAt(1200), nullptr);
}

TEST(DocumentFile, WideStringsAreReadAsSingleByteText) {
    Bytes b = HeaderAndEmpty1096(2);
    // item: the wide marker 0xff 0xfffe, then a 3-character UTF-16 string "Aé€".
    b.i32(1).i32(3).item("1").item("1");
    b.i32(1).i32(0).byte(0xff).word(0xfffe).byte(3).word('A').word(0xe9).word(0x20ac).i32(0).i32(0);
    const QString path = NewTempFolder(QStringLiteral("wide")) + QStringLiteral("/wide.ten");
    WriteAll(path, b.data);
    CPanelwrightDoc doc;
    QString error;
    ASSERT_TRUE(doc.OpenDocument(path, &error)) << error.toStdString();
    EXPECT_EQ(GetStoreCell(*doc.GetViewData(FormId::F1099A), 0), "A\xe9\x80");
}

TEST(DocumentFile, TruncatedFileGivesAnEmptyDocumentAndReloadsViews) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(2, 30, "n"), 30);
    const QString folder = NewTempFolder(QStringLiteral("trunc"));
    QString error;
    ASSERT_TRUE(doc.SaveDocument(folder + QStringLiteral("/good.ten"), &error));
    QByteArray bytes = ReadAll(folder + QStringLiteral("/good.ten"));
    bytes.chop(7);
    WriteAll(folder + QStringLiteral("/cut.ten"), bytes);

    CountingView view;
    doc.AddView(&view);
    EXPECT_FALSE(doc.OpenDocument(folder + QStringLiteral("/cut.ten"), &error));
    EXPECT_EQ(error.toStdString(),
              "The document \"cut.ten\" could not be read: it is damaged or is not a 1099 file. "
              "A new empty document has been started.");
    ASSERT_EQ(doc.GetViewDataCount(), 29);
    EXPECT_EQ(GetStoreRowCount(*doc.GetViewData(FormId::F1099NEC)), 0);
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_EQ(view.hints, std::vector<int>{0});
    doc.RemoveView(&view);
}

TEST(DocumentFile, MissingFileLeavesTheDocumentAsItWas) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    doc.GetViewData(FormId::F1096)->GetAt(0)->SetText("kept");
    QString error;
    EXPECT_FALSE(doc.OpenDocument(QStringLiteral("/nonexistent/none.ten"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to open the document \"none.ten\"")));
    EXPECT_EQ(doc.GetViewData(FormId::F1096)->GetAt(0)->GetText(), "kept");
}

TEST(DocumentFile, SaveAsksViewsFirstAndRefusesRecordsBeyondTheLimit) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    CountingView view;
    doc.AddView(&view);
    const QString folder = NewTempFolder(QStringLiteral("limit"));
    QString error;
    ASSERT_TRUE(doc.SaveDocument(folder + QStringLiteral("/a.ten"), &error));
    EXPECT_EQ(view.hints, std::vector<int>{kHintStoreTables});

    view.refusal = RecordLimitMessage(FormId::F1099A);
    const QString refused = folder + QStringLiteral("/b.ten");
    EXPECT_FALSE(doc.SaveDocument(refused, &error));
    EXPECT_EQ(error.toStdString(),
              "The Form 1099-A records cannot be saved: a document holds at most 49 records of "
              "this form. Remove the records beyond that limit, or move them to a second "
              "document, and save again.");
    EXPECT_FALSE(QFile::exists(refused));
    doc.RemoveView(&view);
}

namespace {

// Where a stand-in system refuses a save: at a write, at the flush to disk, or at the close.
enum class RefusedAt { Write, Sync, Close };

// A save file whose system fails as a disk does: at the creation of the temporary (room < 0),
// with a short write once `room` bytes are in and a refusal after it, or at the flush to disk or
// the close once every byte was taken. It sets the system's error and no text of its own.
class FailingSaveFile final : public platform::SafeFile {
public:
    FailingSaveFile(const QString& path, platform::FileFailure failure, qint64 room,
                    RefusedAt at = RefusedAt::Write)
        : platform::SafeFile(path), m_failure(failure), m_room(room), m_at(at) {}

protected:
    bool CreateTemporary(const QString& temporary) override {
        if (m_room < 0) {
            platform::SetSystemError(m_failure);
            return false;
        }
        return platform::SafeFile::CreateTemporary(temporary);
    }
    qint64 WriteSome(const char* data, qint64 size) override {
        if (m_at != RefusedAt::Write)
            return platform::SafeFile::WriteSome(data, size);
        if (m_written >= m_room) {
            platform::SetSystemError(m_failure);
            return -1;
        }
        const qint64 done = platform::SafeFile::WriteSome(data, std::min(size, m_room - m_written));
        m_written += std::max<qint64>(done, 0);
        return done;
    }
    bool SyncToDisk() override {
        if (m_at == RefusedAt::Sync) {
            platform::SetSystemError(m_failure);
            return false;
        }
        return platform::SafeFile::SyncToDisk();
    }
    bool CloseTemporary() override {
        const bool closed = platform::SafeFile::CloseTemporary();
        if (m_at == RefusedAt::Close) {
            platform::SetSystemError(m_failure);
            return false;
        }
        return closed;
    }

private:
    platform::FileFailure m_failure;
    qint64 m_room;
    RefusedAt m_at;
    qint64 m_written = 0;
};

struct SaveFailureCase {
    const char* name;
    platform::FileFailure failure;
    qint64 room; // -1: refused at open
    const char* message;
    RefusedAt at = RefusedAt::Write;
};

} // namespace

// A save that fails keeps the file as it was and says why, in the system's terms.
TEST(DocumentFile, FailedSaveKeepsThePreviousFileAndNamesTheCause) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(300, 30, "n"), 30);
    const QString folder = NewTempFolder(QStringLiteral("keep"));
    const QString path = folder + QStringLiteral("/target.ten");
    QString error;
    ASSERT_TRUE(doc.SaveDocument(path, &error));
    const QByteArray before = ReadAll(path);
    index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(400, 30, "m"), 30);

    EXPECT_FALSE(doc.SaveDocument(folder + QStringLiteral("/missing/target.ten"), &error));
    EXPECT_EQ(error.toStdString(), "Unable to save the document \"target.ten\": its folder does not exist.");

    const SaveFailureCase cases[] = {
        {"disk full after a short write", platform::FileFailure::DiskFull, 5000,
         "Unable to save the document \"target.ten\": the disk is full."},
        // The temporary beside a file the writer may write is refused: its folder is the cause.
        {"no permission", platform::FileFailure::NoPermission, -1,
         "Unable to save the document \"target.ten\": its folder may not be written, and a file "
         "is never rewritten without its older contents kept beside it."},
        {"read-only disk", platform::FileFailure::ReadOnlyDisk, -1,
         "Unable to save the document \"target.ten\": the disk is read-only."},
        {"too large", platform::FileFailure::FileTooLarge, 0,
         "Unable to save the document \"target.ten\": the file is too large for the disk or the "
         "system's file size limit."},
        {"disk full at the flush to disk", platform::FileFailure::DiskFull, 0,
         "Unable to save the document \"target.ten\": the disk is full.", RefusedAt::Sync},
        {"quota used up at the close", platform::FileFailure::QuotaFull, 0,
         "Unable to save the document \"target.ten\": your disk quota is used up.",
         RefusedAt::Close},
    };
    for (const SaveFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPanelwrightDoc::SetSaveFileFactory([&c](const QString& target) {
            return std::make_unique<FailingSaveFile>(target, c.failure, c.room, c.at);
        });
        EXPECT_FALSE(doc.SaveDocument(path, &error));
        CPanelwrightDoc::SetSaveFileFactory({});
        EXPECT_EQ(error.toStdString(), c.message);
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("target.ten")});
        EXPECT_EQ(doc.GetPathName(), path);
    }

#ifdef __linux__
    // The system's own refusal, no stand-in: a file size limit gives a short write, then
    // EFBIG (the limit binds the superuser too).
    {
        bool saved = true;
        {
            const testing_support::ScopedFileSizeLimit limit(
                static_cast<uint64_t>(before.size() / 2));
            ASSERT_TRUE(limit.Active());
            saved = doc.SaveDocument(path, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(error.toStdString(),
                  "Unable to save the document \"target.ten\": the file is too large for the "
                  "disk or the system's file size limit.");
        EXPECT_EQ(ReadAll(path), before);
    }
    // A folder the user may not write to, where permissions bind (not for the superuser).
    const QString locked = NewTempFolder(QStringLiteral("locked"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(locked).isWritable()) {
        EXPECT_FALSE(doc.SaveDocument(locked + QStringLiteral("/target.ten"), &error));
        EXPECT_EQ(error.toStdString(),
                  "Unable to save the document \"target.ten\": there is no permission to write the "
                  "file or its folder.");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
#endif

    // Saved where it can be, it is whole.
    ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
    CPanelwrightDoc reopened;
    ASSERT_TRUE(reopened.OpenDocument(path, &error));
    EXPECT_EQ(GetStoreRowCount(*reopened.GetViewData(FormId::F1099NEC)), 400);
}

#ifndef _WIN32
// As under "ulimit -f 1": the system takes 1,024 bytes of a file and refuses the rest. A document
// small enough to go to the system in one piece fails only at its last bytes, and a Save or a
// Save As over another file still keeps the older file byte for byte, says why and leaves the
// document unsaved.
TEST(DocumentFile, SaveUnderAFileSizeLimitKeepsTheOlderFileWhateverTheDocumentsSize) {
    for (const int rows : {3, 12, 300}) {
        SCOPED_TRACE(rows);
        CPanelwrightDoc doc;
        doc.OnNewDocument();
        int index = 0;
        StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(rows, 30, "n"), 30);
        const QString folder = NewTempFolder(QStringLiteral("small"));
        const QString path = folder + QStringLiteral("/payroll.ten");
        const QString other = folder + QStringLiteral("/other.ten");
        QString error;
        ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
        ASSERT_TRUE(doc.SaveDocument(other, &error)) << error.toStdString();
        doc.SetPathName(path);
        const QByteArray before = ReadAll(path);
        if (rows < 300) {
            ASSERT_LT(before.size(), 16384); // within a write buffer
        }
        index = 0;
        StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(rows, 30, "m"), 30);
        doc.SetModifiedFlag();

        for (const QString& target : {path, other}) {
            bool saved = true;
            {
                const testing_support::ScopedFileSizeLimit limit(1024);
                ASSERT_TRUE(limit.Active());
                saved = doc.SaveDocument(target, &error);
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(error, QStringLiteral("Unable to save the document \"%1\": the file is too "
                                            "large for the disk or the system's file size limit.")
                                 .arg(QFileInfo(target).fileName()));
            EXPECT_EQ(ReadAll(target), before);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(doc.GetPathName(), path);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("other.ten"), QStringLiteral("payroll.ten")}));
        CPanelwrightDoc reopened;
        EXPECT_TRUE(reopened.OpenDocument(path, &error)) << error.toStdString();
    }
}
#endif

// A real full disk, no stand-in: the same small document saved over itself on a disk with no
// room left fails, says so and keeps the file it had.
TEST(DocumentFile, SaveOnAFullDiskKeepsTheOlderFile) {
    const int result = testing_support::RunOnASmallDisk(
        NewTempFolder(QStringLiteral("disk")), [](const QString& disk) {
            CPanelwrightDoc doc;
            doc.OnNewDocument();
            int index = 0;
            StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(3, 30, "n"),
                             30);
            const QString path = disk + QStringLiteral("/payroll.ten");
            QString error;
            if (!doc.SaveDocument(path, &error))
                return 10;
            const QByteArray before = ReadAll(path);
            if (!testing_support::FillDisk(disk))
                return 11;
            index = 0;
            StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(3, 30, "m"),
                             30);
            doc.SetModifiedFlag();
            if (doc.SaveDocument(path, &error))
                return 12;
            if (error !=
                QStringLiteral("Unable to save the document \"payroll.ten\": the disk is full."))
                return 13;
            if (ReadAll(path) != before || !doc.IsModified())
                return 14;
            if (QDir(disk).entryList(QDir::Files | QDir::Hidden).size() != 2)
                return 15;
            return 0;
        });
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}

#ifndef _WIN32
// A document of two names is saved where it is. On a disk with room for its new contents and a
// copy of its older ones but not for it to grow, the save is refused before the file changes;
// once there is room again, the next save writes it, the refused one having left nothing that
// looks like another program's change.
TEST(DocumentFile, ASaveInPlaceRefusedOnAFullDiskLeavesTheFileAsItWas) {
    const QString scratch = NewTempFolder(QStringLiteral("disk-sizes"));
    const int result = testing_support::RunOnASmallDisk(
        NewTempFolder(QStringLiteral("disk")), [&scratch](const QString& disk) {
            const auto pages = [](const QString& file) {
                return (QFileInfo(file).size() + 4095) / 4096 * 4096;
            };
            CPanelwrightDoc doc;
            doc.OnNewDocument();
            int index = 0;
            StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(3, 30, "n"),
                             30);
            const QString path = disk + QStringLiteral("/payroll.ten");
            const QString second = disk + QStringLiteral("/payroll copy.ten");
            QString error;
            if (!doc.SaveDocument(path, &error) ||
                ::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(second).constData()) != 0)
                return 10;
            const QByteArray before = ReadAll(path);
            index = 0;
            StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, SampleTable(20, 30, "m"),
                             30);
            CPanelwrightDoc sized;
            sized.OnNewDocument();
            index = 0;
            StoreRecordTable(*sized.GetViewData(FormId::F1099NEC), index, SampleTable(20, 30, "m"),
                             30);
            const QString newer = scratch + QStringLiteral("/newer.ten");
            if (!sized.SaveDocument(newer, &error) || pages(newer) <= pages(path))
                return 11;
            const QString reserve = disk + QStringLiteral("/reserve");
            WriteAll(reserve, QByteArray(pages(newer) + pages(path), 'r'));
            if (!testing_support::FillDisk(disk) || !QFile::remove(reserve))
                return 12;
            doc.SetModifiedFlag();
            if (doc.SaveDocument(path, &error))
                return 13;
            if (error !=
                QStringLiteral("Unable to save the document \"payroll.ten\": the disk is full."))
                return 14;
            if (ReadAll(path) != before || ReadAll(second) != before)
                return 15;
            if (QDir(disk).entryList(QDir::Files | QDir::Hidden).size() != 3)
                return 16;
            if (!QFile::remove(disk + QStringLiteral("/filler")) || !doc.SaveDocument(path, &error))
                return 17;
            return ReadAll(second) == ReadAll(newer) ? 0 : 18;
        });
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}
#endif

namespace {

// A file of 29 stores whose 1099-NEC store is given by `nec` (its present flag onwards).
Bytes WithNecStore(const std::function<void(Bytes&)>& nec) {
    Bytes b = HeaderAndEmpty1096(29);
    for (int f = 1; f < kFormCount; ++f) {
        if (f == ToFormIndex(FormId::F1099NEC))
            nec(b);
        else
            b.i32(1).i32(2).item("").item("");
    }
    return b;
}

// The 1099-NEC store with `rows` and `columns` as its counts and `records` whole records.
std::function<void(Bytes&)> NecTable(const std::string& rows, const std::string& columns,
                                     int records, int itemCount = -1) {
    return [=](Bytes& b) {
        b.i32(1).i32(itemCount >= 0 ? itemCount : 2 + records * 30).item(rows).item(columns);
        for (int i = 0; i < records * 30; ++i)
            b.item(i % 30 == 10 ? "Recipient" : "");
    };
}

struct DamagedCase {
    const char* name;
    std::function<Bytes()> bytes;
};

} // namespace

// Every count, flag or length the format does not allow, and a row count that the file's
// items do not fill: the damaged-file message, a new untitled document, the file untouched.
TEST(DocumentFile, CountsAndFlagsOutsideTheFormatAreADamagedFile) {
    const DamagedCase cases[] = {
        {"negative store count", [] { return Bytes().byte(1).i32(-1).i32(1).i32(0); }},
        {"store present flag 7",
         [] {
             Bytes b;
             b.byte(1).i32(29).i32(7).i32(2);
             return b;
         }},
        {"store present flag -1", [] { return WithNecStore([](Bytes& b) { b.i32(-1); }); }},
        {"negative item count",
         [] { return WithNecStore([](Bytes& b) { b.i32(1).i32(-5).item("1").item("30"); }); }},
        {"item present flag 2",
         [] {
             return WithNecStore([](Bytes& b) {
                 b.i32(1).i32(2).item("0").i32(2).i32(0).str("30").i32(0).i32(0);
             });
         }},
        {"negative row count", [] { return WithNecStore(NecTable("-1", "30", 1)); }},
        {"negative column count", [] { return WithNecStore(NecTable("1", "-30", 1)); }},
        {"row count not a number", [] { return WithNecStore(NecTable("1x", "30", 1)); }},
        {"row count past 32 bits", [] { return WithNecStore(NecTable("4294967297", "30", 1)); }},
        {"rows without columns", [] { return WithNecStore(NecTable("1", "", 0)); }},
        {"columns wider than the form", [] { return WithNecStore(NecTable("1", "31", 1)); }},
        {"two rows, one record", [] { return WithNecStore(NecTable("2", "30", 1)); }},
        {"row count 2^31-1, one record",
         [] { return WithNecStore(NecTable("2147483647", "30", 1)); }},
        {"item count short of the rows",
         [] { return WithNecStore(NecTable("2", "30", 2, 2 + 30 + 5)); }},
        {"text length past the file",
         [] {
             return WithNecStore([](Bytes& b) {
                 b.i32(1).i32(2).item("0").i32(1).i32(0).byte(0xff).word(0xffff).i32(0x7fffffff);
             });
         }},
    };
    const QString folder = NewTempFolder(QStringLiteral("damaged"));
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/season.ten");
        const QByteArray bytes = c.bytes().data;
        WriteAll(path, bytes);

        // A document of its own name is open first: the damaged file must not take its place
        // under the damaged file's name.
        CPanelwrightDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.SaveDocument(folder + QStringLiteral("/previous.ten"), nullptr));
        CountingView view;
        doc.AddView(&view);
        QString error;
        QStringList notices;
        EXPECT_FALSE(doc.OpenDocument(path, &error, &notices));
        EXPECT_EQ(error.toStdString(),
                  "The document \"season.ten\" could not be read: it is damaged or is not a 1099 "
                  "file. A new empty document has been started.");
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_TRUE(doc.GetPathName().isEmpty());
        EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
        EXPECT_EQ(view.hints, std::vector<int>{0});
        ASSERT_EQ(doc.GetViewDataCount(), 29);
        EXPECT_EQ(GetStoreRowCount(*doc.GetViewData(FormId::F1099NEC)), 0);
        EXPECT_EQ(ReadAll(path), bytes);
        doc.RemoveView(&view);
    }
}

// An older document: 17 stores, and absent items (present flag 0) in the Form 1096 store, in a
// record's cells and in place of a table's counts. Each reads as an empty text; the stores the
// file does not have open empty.
TEST(DocumentFile, AbsentItemsAndFewerStoresOpenWithTheirRecords) {
    const int aColumns = g_formFieldCount[ToFormIndex(FormId::F1099A)];
    Bytes b;
    b.byte(1).i32(17).i32(1).i32(50);
    for (int i = 0; i < 50; ++i)
        i == 3 ? b.i32(0) : b.item(i == 0 ? "Acme Payroll" : "");
    // 1099-A: two records; field 5 of record 1 and the last field of record 2 absent.
    b.i32(1).i32(2 + 2 * aColumns).item("2").item(std::to_string(aColumns));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < aColumns; ++c) {
            if ((r == 0 && c == 4) || (r == 1 && c == aColumns - 1))
                b.i32(0);
            else
                b.item("r" + std::to_string(r + 1) + "c" + std::to_string(c + 1));
        }
    // 1099-B: both counts absent, so no records.
    b.i32(1).i32(2).i32(0).i32(0);
    for (int f = 3; f < 17; ++f)
        b.i32(1).i32(2).item("").item("");
    const QString path = NewTempFolder(QStringLiteral("older")) + QStringLiteral("/older.ten");
    WriteAll(path, b.data);
    SaveArtifact(QStringLiteral("ten"), QStringLiteral("all-absent-items-17-stores.ten"), path);

    CPanelwrightDoc doc;
    doc.OnNewDocument();
    CountingView view;
    doc.AddView(&view);
    QString error;
    QStringList notices;
    ASSERT_TRUE(doc.OpenDocument(path, &error, &notices)) << error.toStdString();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(view.hints, std::vector<int>{0});
    ASSERT_EQ(doc.GetViewDataCount(), 29);
    const CViewData& f1096 = *doc.GetViewData(FormId::F1096);
    EXPECT_EQ(f1096.GetAt(0)->GetText(), "Acme Payroll");
    EXPECT_EQ(f1096.GetAt(3)->GetText(), "");

    RecordTable table;
    int index = 0;
    LoadRecordTable(*doc.GetViewData(FormId::F1099A), index, table, aColumns);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0][3], "r1c4");
    EXPECT_EQ(table[0][4], "");
    EXPECT_EQ(table[0][5], "r1c6");
    EXPECT_EQ(table[1][0], "r2c1");
    EXPECT_EQ(table[1][static_cast<size_t>(aColumns - 1)], "");
    EXPECT_EQ(GetStoreRowCount(*doc.GetViewData(FormId::F1099B)), 0);
    for (int f = 17; f < kFormCount; ++f) {
        EXPECT_EQ(GetStoreRowCount(*doc.GetViewData(f)), 0) << f;
        EXPECT_EQ(doc.GetViewData(f)->GetCount(), GetFormCellCapacity(f)) << f;
    }
    doc.RemoveView(&view);

    // Saved again, the absent items are written as the empty texts they read as.
    const QString again = NewTempFolder(QStringLiteral("older")) + QStringLiteral("/again.ten");
    ASSERT_TRUE(doc.SaveDocument(again, &error)) << error.toStdString();
    CPanelwrightDoc reopened;
    ASSERT_TRUE(reopened.OpenDocument(again, &error)) << error.toStdString();
    index = 0;
    RecordTable back;
    LoadRecordTable(*reopened.GetViewData(FormId::F1099A), index, back, aColumns);
    EXPECT_EQ(back, table);
}

// A table of more records than a document holds (50 of 1099-A or 1099-Q) opens cut to what the
// store holds, and says which form lost how many; 49 open whole and without a word.
TEST(DocumentFile, RecordsBeyondTheLimitAreCutWithANotice) {
    const QString folder = NewTempFolder(QStringLiteral("cut"));
    for (const FormId form : {FormId::F1099A, FormId::F1099Q}) {
        const int f = ToFormIndex(form);
        const int columns = g_formFieldCount[f];
        for (const int rows : {49, 50}) {
            SCOPED_TRACE(std::string(GetFormName(form)) + " " + std::to_string(rows));
            Bytes b = HeaderAndEmpty1096(29);
            for (int s = 1; s < kFormCount; ++s) {
                if (s != f) {
                    b.i32(1).i32(2).item("").item("");
                    continue;
                }
                b.i32(1).i32(2 + rows * columns).item(std::to_string(rows)).item(std::to_string(columns));
                for (int r = 0; r < rows; ++r)
                    for (int c = 0; c < columns; ++c)
                        b.item("r" + std::to_string(r + 1) + "c" + std::to_string(c));
            }
            const QString path = folder + QStringLiteral("/in.ten");
            WriteAll(path, b.data);

            CPanelwrightDoc doc;
            QString error;
            QStringList notices;
            ASSERT_TRUE(doc.OpenDocument(path, &error, &notices)) << error.toStdString();
            EXPECT_EQ(doc.GetPathName(), path);
            const CViewData& store = *doc.GetViewData(form);
            EXPECT_EQ(GetStoreRowCount(store), 49);
            EXPECT_EQ(GetStoreCell(store, 48 * columns), "r49c0");
            EXPECT_EQ(GetStoreCell(store, 49 * columns - 1), "r49c" + std::to_string(columns - 1));
            EXPECT_EQ(GetStoreCell(store, 49 * columns), "");
            if (rows == 49) {
                EXPECT_TRUE(notices.isEmpty());
                continue;
            }
            EXPECT_EQ(notices.join(QLatin1Char('|')).toStdString(),
                      "The document holds 50 Form " + std::string(GetFormName(form)) +
                          " records, but a document holds at most 49 records of this form: the "
                          "first 49 were opened and 1 record was left out.");
            // The file keeps its 50 records until the user saves.
            EXPECT_EQ(ReadAll(path), b.data);
            ASSERT_TRUE(doc.SaveDocument(folder + QStringLiteral("/out.ten"), &error));
            CPanelwrightDoc saved;
            ASSERT_TRUE(saved.OpenDocument(folder + QStringLiteral("/out.ten"), &error, &notices));
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_EQ(GetStoreRowCount(*saved.GetViewData(form)), 49);
        }
    }
}
