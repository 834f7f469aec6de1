#include "document/PanelwrightDoc.h"

#include "document/Archive.h"
#include "document/FormTables.h"
#include "platform/InterruptedSave.h"
#include "platform/Numbers.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <cstring>
#include <string_view>
#include <vector>

namespace {
CPanelwrightDoc* g_currentDocument = nullptr;
}

CPanelwrightDoc* GetCurrentDocument() { return g_currentDocument; }
void SetCurrentDocument(CPanelwrightDoc* doc) { g_currentDocument = doc; }

CDocumentView::~CDocumentView() = default;

CPanelwrightDoc::CPanelwrightDoc() = default;

CPanelwrightDoc::~CPanelwrightDoc() {
    if (g_currentDocument == this)
        g_currentDocument = nullptr;
}

CViewData* CPanelwrightDoc::GetViewData(int formIndex) {
    if (formIndex < 0 || formIndex >= GetViewDataCount())
        return nullptr;
    return m_stores[static_cast<size_t>(formIndex)].get();
}

const CViewData* CPanelwrightDoc::GetViewData(int formIndex) const {
    if (formIndex < 0 || formIndex >= GetViewDataCount())
        return nullptr;
    return m_stores[static_cast<size_t>(formIndex)].get();
}

void CPanelwrightDoc::AddViewData(std::unique_ptr<CViewData> store) {
    m_stores.push_back(std::move(store));
}

CViewData* CPanelwrightDoc::CreateEmptyViewData(int formIndex) {
    auto store = std::make_unique<CViewData>(GetFormCellCapacity(formIndex));
    CViewData* raw = store.get();
    AddViewData(std::move(store));
    return raw;
}

void CPanelwrightDoc::DeleteAllViewData() { m_stores.clear(); }

void CPanelwrightDoc::DeleteContents() { DeleteAllViewData(); }

bool CPanelwrightDoc::OnNewDocument() {
    DeleteContents();
    for (int f = 0; f < kFormCount; ++f)
        CreateEmptyViewData(f);
    m_pathName.clear();
    m_diskStamp.reset();
    SetModifiedFlag(false);
    return true;
}

void CPanelwrightDoc::Serialize(ArchiveWriter& archive) {
    archive.WriteByte(1);
    archive.WriteInt(kFormCount);
    for (int f = 0; f < kFormCount; ++f) {
        const CViewData* store = GetViewData(f);
        if (!store) {
            archive.WriteInt(0);
            continue;
        }
        archive.WriteInt(1);
        StoreViewData(archive, *store, f);
    }
    archive.Flush();
}

void CPanelwrightDoc::StoreViewData(ArchiveWriter& archive, const CViewData& store,
                                    int formIndex) const {
    long long count = store.GetCount();
    if (formIndex != ToFormIndex(FormId::F1096)) {
        const auto rows = store.GetAt(0);
        const auto columns = store.GetAt(1);
        const long long r = rows ? platform::CAtoi(rows->GetText()) : 0;
        const long long c = columns ? platform::CAtoi(columns->GetText()) : 0;
        count = r * c + 2;
    }
    count = std::clamp<long long>(count, 0, INT32_MAX);
    archive.WriteInt(static_cast<int32_t>(count));
    const int items = static_cast<int>(std::min<long long>(count, store.GetCount()));
    // An item record is its present flag and tag, the text with its length prefix, then check
    // and selection, encoded straight into the writer's buffer; the texts are read a page at
    // a time.
    const bool extras = store.HasExtras();
    std::vector<std::string_view> texts(4096);
    for (int first = 0; first < items;) {
        const int n = store.TextsFrom(first, items - first, texts.data());
        if (n <= 0)
            throw ArchiveError("The record store could not be read.");
        // Without tags, checks or selections (every record store as the views write it) a
        // page of items is encoded in one pass into room reserved for all of them.
        if (!extras) {
            size_t room = static_cast<size_t>(n) * (16 + ArchiveWriter::kMaxStringPrefix);
            for (int k = 0; k < n; ++k)
                room += texts[static_cast<size_t>(k)].size();
            if (char* out = archive.Reserve(room)) {
                char* const begin = out;
                for (int k = 0; k < n; ++k) {
                    const std::string_view text = texts[static_cast<size_t>(k)];
                    static constexpr char kPresentWithoutTag[8] = {1, 0, 0, 0, 0, 0, 0, 0};
                    std::memcpy(out, kPresentWithoutTag, 8);
                    out += 8;
                    out += ArchiveWriter::EncodeStringLength(text.size(), out);
                    if (!text.empty())
                        std::memcpy(out, text.data(), text.size());
                    out += text.size();
                    std::memset(out, 0, 8); // check and selection
                    out += 8;
                }
                archive.Advance(static_cast<size_t>(out - begin));
                first += n;
                continue;
            }
        }
        for (int k = 0; k < n; ++k) {
            const int i = first + k;
            const std::string_view text = texts[static_cast<size_t>(k)];
            const size_t size = 16 + ArchiveWriter::kMaxStringPrefix + text.size();
            char* record = archive.Reserve(size);
            if (!record) {
                char head[8 + ArchiveWriter::kMaxStringPrefix];
                ArchiveWriter::EncodeInt(1, head);
                ArchiveWriter::EncodeInt(extras ? store.Tag(i) : 0, head + 4);
                archive.WriteBytes(head, 8 + ArchiveWriter::EncodeStringLength(text.size(), head + 8));
                archive.WriteBytes(text.data(), text.size());
                archive.WriteInt(extras ? store.Check(i) : 0);
                archive.WriteInt(extras ? store.Selection(i) : 0);
                continue;
            }
            ArchiveWriter::EncodeInt(1, record);
            ArchiveWriter::EncodeInt(extras ? store.Tag(i) : 0, record + 4);
            size_t used = 8 + ArchiveWriter::EncodeStringLength(text.size(), record + 8);
            if (!text.empty())
                std::memcpy(record + used, text.data(), text.size());
            used += text.size();
            ArchiveWriter::EncodeInt(extras ? store.Check(i) : 0, record + used);
            ArchiveWriter::EncodeInt(extras ? store.Selection(i) : 0, record + used + 4);
            archive.Advance(used + 8);
        }
        first += n;
    }
    // Items the store does not have.
    for (long long i = items; i < count; ++i)
        archive.WriteInt(0);
}

void CPanelwrightDoc::Serialize(ArchiveReader& archive) {
    DeleteAllViewData();
    m_loadNotices.clear();
    archive.ReadByte();
    const int32_t storeCount = archive.ReadInt();
    if (storeCount < 0)
        throw ArchiveError("The file gives a negative number of stores.");
    archive.CheckFits(static_cast<uint64_t>(storeCount), 4);
    for (int32_t i = 0; i < storeCount; ++i) {
        auto store = std::make_unique<CViewData>();
        const int32_t present = archive.ReadInt();
        if (present == 1)
            LoadViewData(archive, *store, i);
        else if (present == 0)
            store->Attach(GetFormCellCapacity(i));
        else
            throw ArchiveError("A store's present flag is neither 0 nor 1.");
        if (i < kFormCount)
            AddViewData(std::move(store));
    }
    for (int f = storeCount; f < kFormCount; ++f)
        CreateEmptyViewData(f);
}

namespace {

// The row or column count of a record store: decimal digits as the program writes them, or
// the empty text of a store no view has written (0). Anything else is damage.
long long ReadStoreCount(std::string_view text) {
    if (text.size() > 10)
        throw ArchiveError("A record table's count in the file is not a count.");
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw ArchiveError("A record table's count in the file is not a count.");
        value = value * 10 + (c - '0');
    }
    if (value > INT32_MAX)
        throw ArchiveError("A record table's count in the file is not a count.");
    return value;
}

} // namespace

void CPanelwrightDoc::LoadViewData(ArchiveReader& archive, CViewData& store, int formIndex) {
    const int32_t count = archive.ReadInt();
    if (count < 0)
        throw ArchiveError("A store gives a negative number of items.");
    archive.CheckFits(static_cast<uint64_t>(count), 4);
    store.Attach(GetFormCellCapacity(formIndex));
    const bool records = formIndex > ToFormIndex(FormId::F1096) && formIndex < kFormCount;
    const long long capacity = store.GetCount();
    long long rows = 0;
    long long columns = 0;
    // The counts are the first two items, kept aside as the store is read only once filled.
    std::string countTexts[2];
    auto checkCounts = [&] {
        rows = ReadStoreCount(countTexts[0]);
        columns = ReadStoreCount(countTexts[1]);
        if (columns > g_formFieldCount[formIndex])
            throw ArchiveError("A record table in the file is wider than its form.");
        if (rows > 0 && columns == 0)
            throw ArchiveError("A record table in the file has rows but no columns.");
        // Checked as soon as both counts are read, so a row count far beyond the file is
        // refused before anything is built for it.
        if (2 + rows * columns > count)
            throw ArchiveError("A record table's row count is more than the file's items fill.");
    };
    CViewData::OrderedFill fill(store);
    auto set = [&](int32_t j, int32_t tag, std::string_view text, int32_t check,
                   int32_t selection) {
        if (j < 2 && j < capacity)
            countTexts[static_cast<size_t>(j)].assign(text);
        fill.Set(j, tag, text, check, selection);
    };
    std::string text;
    for (int32_t j = 0; j < count; ++j) {
        // An item that lies whole in the read buffer, its text under 255 characters, is decoded
        // where it lies: most items of a document are such.
        const std::string_view ahead = archive.Buffered();
        const size_t length = ahead.size() >= 9 ? static_cast<unsigned char>(ahead[8]) : 0xff;
        if (length < 0xff && ahead.size() >= 17 + length &&
            ArchiveReader::DecodeInt(ahead.data()) == 1) {
            if (j < capacity)
                set(j, ArchiveReader::DecodeInt(ahead.data() + 4), ahead.substr(9, length),
                    ArchiveReader::DecodeInt(ahead.data() + 9 + length),
                    ArchiveReader::DecodeInt(ahead.data() + 13 + length));
            archive.Skip(17 + length);
        } else if (const int32_t present = archive.ReadInt(); present == 1) {
            const int32_t tag = archive.ReadInt();
            archive.ReadString(text);
            int32_t checkAndSelection[2];
            archive.ReadInts(checkAndSelection, 2);
            // Items the file holds beyond the store's capacity are read and dropped; empty ones
            // take no memory.
            if (j < capacity)
                set(j, tag, text, checkAndSelection[0], checkAndSelection[1]);
        } else if (present != 0) {
            throw ArchiveError("An item's present flag is neither 0 nor 1.");
        }
        // An absent item (flag 0) reads as an empty text, wherever it stands.
        if (records && j == 1)
            checkCounts();
    }
    fill.Finish();
    if (!records)
        return;
    if (count < 2)
        checkCounts();
    const int limit = GetFormRecordCapacity(formIndex);
    if (rows <= limit)
        return;
    // More records than a document holds (a file of another program, or an old limit): the
    // first ones are kept and the user is told how many were left out.
    const std::optional<FormId> form = FormIdFromIndex(formIndex);
    if (!form)
        throw ArchiveError("A store that belongs to no form holds records.");
    store.GetAt(0)->SetText(platform::FormatInt(limit));
    store.ClearFrom(static_cast<int>(2 + limit * columns));
    const QLocale english(QLocale::English);
    const long long dropped = rows - limit;
    m_loadNotices << QStringLiteral("The document holds %1 Form %2 records, but a document holds "
                                    "at most %3 records of this form: the first %3 were opened "
                                    "and %4 %5 left out.")
                         .arg(english.toString(rows), QString::fromLatin1(GetFormName(*form)),
                              english.toString(limit),
                              dropped == 1 ? QStringLiteral("1 record")
                                           : english.toString(dropped) + QStringLiteral(" records"),
                              dropped == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

bool CPanelwrightDoc::OpenDocument(const QString& path, QString* error, QStringList* notices) {
    // A save cut short left the older contents beside the file: they are put back first, and the
    // user told, whatever the open then finds.
    const QString cutSave = platform::InterruptedSaveNotice(platform::RecoverInterruptedSave(path),
                                                            QFileInfo(path).fileName());
    if (notices) {
        notices->clear();
        if (!cutSave.isEmpty())
            *notices << cutSave;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Unable to open the document \"%1\": %2")
                         .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    const StampStart stampStart = StartStamp(path, file);
    // A damaged file may fail while it is read or while the views first load its tables;
    // either way the user gets the message and a new empty document.
    bool ok = true;
    ContentDigest digest;
    try {
        ArchiveReader reader(file);
        reader.DigestInto(&digest);
        Serialize(reader);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) {
        m_pathName = path;
        // The rest of the file, which the document leaves unread, goes into the digest too, so
        // that it stands for the whole file.
        m_diskStamp = StampReadFile(path, file, digest, stampStart);
        try {
            InitialUpdateAllViews();
        } catch (const std::exception&) {
            ok = false;
        }
        if (ok)
            SetModifiedFlag(false);
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("The document \"%1\" could not be read: it is damaged or is "
                                    "not a 1099 file. A new empty document has been started.")
                         .arg(QFileInfo(path).fileName());
        NewDocument();
        return false;
    }
    if (notices)
        *notices << m_loadNotices;
    return true;
}

namespace {

CPanelwrightDoc::SaveFileFactory& SaveFiles() {
    static CPanelwrightDoc::SaveFileFactory factory;
    return factory;
}

QString SaveFailure(const QString& path, const QString& reason) {
    QString cause = reason;
    while (cause.endsWith(QLatin1Char('.')))
        cause.chop(1);
    return QStringLiteral("Unable to save the document \"%1\": %2.")
        .arg(QFileInfo(path).fileName(), cause);
}

} // namespace

void CPanelwrightDoc::SetSaveFileFactory(SaveFileFactory factory) {
    SaveFiles() = std::move(factory);
}

bool CPanelwrightDoc::IsChangedOnDisk(const QString& path) const {
    return m_diskStamp && IsStampedFile(*m_diskStamp, path) && ChangedSince(*m_diskStamp);
}

bool CPanelwrightDoc::SaveDocument(const QString& path, QString* error) {
    return Save(path, IfChangedOnDisk::Refuse, error) == SaveResult::Saved;
}

CPanelwrightDoc::SaveResult CPanelwrightDoc::Save(const QString& path, IfChangedOnDisk ifChanged,
                                                  QString* error) {
    for (const CDocumentView* view : m_views) {
        const QString refusal = view->CheckCanStore();
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return SaveResult::Failed;
        }
    }
    if (ifChanged == IfChangedOnDisk::Refuse && IsChangedOnDisk(path)) {
        if (error)
            *error = SaveFailure(path, QStringLiteral("it has been changed on disk since it was "
                                                      "opened or last saved, by another program "
                                                      "or another window"));
        return SaveResult::ChangedOnDisk;
    }
    UpdateAllViews(kHintStoreTables);
    const std::unique_ptr<platform::SafeFile> file =
        SaveFiles() ? SaveFiles()(path) : std::make_unique<platform::SafeFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        if (error)
            *error = SaveFailure(path, file->Reason());
        return SaveResult::Failed;
    }
    ContentDigest digest;
    try {
        ArchiveWriter writer(*file, ArchiveWriter::Overlapped{});
        writer.DigestInto(&digest);
        Serialize(writer);
    } catch (const std::exception& e) {
        file->Cancel();
        if (error)
            *error = SaveFailure(path, file->Failed() ? file->Reason()
                                                      : QString::fromStdString(e.what()));
        return SaveResult::Failed;
    }
    if (!file->Commit()) {
        if (error)
            *error = SaveFailure(path, file->Reason());
        return SaveResult::Failed;
    }
    m_pathName = path;
    m_diskStamp = StampSavedFile(path, file->WrittenFacts(), digest);
    SetModifiedFlag(false);
    return SaveResult::Saved;
}

void CPanelwrightDoc::AddView(CDocumentView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CPanelwrightDoc::RemoveView(CDocumentView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CPanelwrightDoc::NewDocument() {
    OnNewDocument();
    InitialUpdateAllViews();
}

void CPanelwrightDoc::InitialUpdateAllViews() {
    for (CDocumentView* view : m_views)
        view->OnInitialUpdate();
}

void CPanelwrightDoc::UpdateAllViews(int hint) {
    for (CDocumentView* view : m_views)
        view->OnUpdate(hint);
}

void CPanelwrightDoc::SetModifiedFlag(bool modified) {
    const bool changed = m_modified != modified;
    m_modified = modified;
    if (changed && m_modifiedListener)
        m_modifiedListener();
}

QString CPanelwrightDoc::GetTitle() const {
    if (m_pathName.isEmpty())
        return QStringLiteral("Untitled");
    return QFileInfo(m_pathName).fileName();
}
