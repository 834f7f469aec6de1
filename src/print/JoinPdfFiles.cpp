#include "print/JoinPdfFiles.h"

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Objects the joined file writes itself: the catalog, the one page tree and the information.
constexpr int kCatalog = 1;
constexpr int kPageTree = 2;
constexpr int kInfo = 3;
constexpr int kFirstCopied = 4;

// The header's version is written as a placeholder of this length and set at the end, when
// every file's version is known.
constexpr char kHeader[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
constexpr int kVersionLength = 3; // "1.4" after "%PDF-"

uint64_t KeyOf(const QPDFObjGen& og) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(og.getObj())) << 32) |
           static_cast<uint32_t>(og.getGen());
}

std::string Reference(int number) {
    return std::to_string(number) + " 0 R";
}

std::string NameText(const std::string& name) {
    return QPDFObjectHandle::newName(name).unparse();
}

// A subset font's name with its six-letter tag ("/ABCDEF+Face") taken off: the tag differs from
// file to file for the same subset.
std::string WithoutSubsetTag(const std::string& name) {
    if (name.size() > 8 && name[0] == '/' && name[7] == '+') {
        bool tag = true;
        for (size_t i = 1; i < 7; ++i)
            tag = tag && name[i] >= 'A' && name[i] <= 'Z';
        if (tag)
            return "/" + name.substr(8);
    }
    return name;
}

// "1.4" < "1.7" < "2.0": versions compare as numbers, major first.
bool VersionBelow(const std::string& a, const std::string& b) {
    int aMajor = 0, aMinor = 0, bMajor = 0, bMinor = 0;
    std::sscanf(a.c_str(), "%d.%d", &aMajor, &aMinor);
    std::sscanf(b.c_str(), "%d.%d", &bMajor, &bMinor);
    return aMajor != bMajor ? aMajor < bMajor : aMinor < bMinor;
}

// One file being added: its objects numbered in the joined file as they are first referred to.
struct Part {
    QPDF pdf;
    std::unordered_map<uint64_t, int> numbers;
    // Objects numbered and not yet written: the object and whether it is a page's resources.
    std::deque<std::pair<QPDFObjectHandle, bool>> pending;
};

} // namespace

struct PdfJoin::Data {
    platform::SafeFile out;
    bool started = false;
    bool failed = false;
    int nextNumber = kFirstCopied;
    std::vector<qint64> offsets; // of objects 1 .. nextNumber - 1; 0 for one not written yet
    std::vector<int> pages;
    std::string version = "1.4";
    bool hasInfo = false;
    // Resources already written, by what they hold: a later file's equal one is not written
    // again.
    std::map<QByteArray, int> shared;

    explicit Data(const QString& output) : out(output) {}

    void Write(const std::string& text) {
        if (out.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
            throw std::runtime_error(out.Reason().toStdString());
    }

    void BeginObject(int number) {
        if (static_cast<size_t>(number) > offsets.size())
            offsets.resize(static_cast<size_t>(number), 0);
        offsets[static_cast<size_t>(number) - 1] = out.pos();
        Write(std::to_string(number) + " 0 obj\n");
    }

    int NewNumber() { return nextNumber++; }

    // The number of an indirect object of the part, numbered and queued when first met.
    int Number(Part& part, QPDFObjectHandle object, bool resources = false) {
        const uint64_t key = KeyOf(object.getObjGen());
        if (const auto known = part.numbers.find(key); known != part.numbers.end())
            return known->second;
        if (object.isPagesObject())
            return part.numbers[key] = kPageTree;
        const int number = NewNumber();
        part.numbers[key] = number;
        part.pending.emplace_back(object, resources);
        return number;
    }

    // A resource (font, colour space, graphics state, image): shared with an earlier file's
    // resource that holds the same.
    int SharedNumber(Part& part, QPDFObjectHandle object) {
        const uint64_t key = KeyOf(object.getObjGen());
        if (const auto known = part.numbers.find(key); known != part.numbers.end())
            return known->second;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        std::set<uint64_t> open;
        Fingerprint(object, hash, open);
        const QByteArray print = hash.result();
        if (const auto same = shared.find(print); same != shared.end())
            return part.numbers[key] = same->second;
        const int number = Number(part, object);
        shared.emplace(print, number);
        return number;
    }

    // What an object holds, objects it refers to included, with subset tags left out.
    static void Fingerprint(QPDFObjectHandle object, QCryptographicHash& hash,
                            std::set<uint64_t>& open) {
        if (object.isIndirect()) {
            const uint64_t key = KeyOf(object.getObjGen());
            if (!open.insert(key).second) {
                hash.addData(QByteArrayView("<cycle>"));
                return;
            }
        }
        const auto add = [&hash](const std::string& text) {
            hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
            hash.addData(QByteArrayView("\0", 1));
        };
        if (object.isStream()) {
            QPDFObjectHandle dict = object.getDict();
            add("stream");
            for (const std::string& key : dict.getKeys()) {
                if (key == "/Length")
                    continue;
                add(key);
                Fingerprint(dict.getKey(key), hash, open);
            }
            const std::shared_ptr<Buffer> data = object.getRawStreamData();
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(data->getBuffer()),
                                        static_cast<qsizetype>(data->getSize())));
        } else if (object.isDictionary()) {
            add("<<");
            for (const std::string& key : object.getKeys()) {
                add(key);
                Fingerprint(object.getKey(key), hash, open);
            }
            add(">>");
        } else if (object.isArray()) {
            add("[");
            const int count = object.getArrayNItems();
            for (int i = 0; i < count; ++i)
                Fingerprint(object.getArrayItem(i), hash, open);
            add("]");
        } else if (object.isName()) {
            add(WithoutSubsetTag(object.getName()));
        } else {
            add(object.unparseResolved());
        }
        if (object.isIndirect())
            open.erase(KeyOf(object.getObjGen()));
    }

    // The object as written in the joined file, objects it refers to by their numbers there.
    // `resources`: the object is a page's resources, whose entries may be shared.
    std::string Text(Part& part, QPDFObjectHandle object, bool resources, bool top) {
        if (!top && object.isIndirect())
            return Reference(Number(part, object));
        if (object.isDictionary()) {
            std::string text = "<<";
            for (const std::string& key : object.getKeys()) {
                QPDFObjectHandle value = object.getKey(key);
                text += ' ';
                text += NameText(key);
                text += ' ';
                if (key == "/Parent" && object.isPageObject())
                    text += Reference(kPageTree);
                else if (key == "/Resources" && object.isPageObject() && !value.isIndirect())
                    text += Text(part, value, true, true);
                else if (resources)
                    text += ResourceGroupText(part, value);
                else
                    text += Text(part, value, false, false);
            }
            text += " >>";
            return text;
        }
        if (object.isArray()) {
            std::string text = "[";
            const int count = object.getArrayNItems();
            for (int i = 0; i < count; ++i) {
                text += ' ';
                text += Text(part, object.getArrayItem(i), false, false);
            }
            text += " ]";
            return text;
        }
        return object.unparse();
    }

    // A group of a page's resources (fonts, graphics states, ...), each entry shared where an
    // earlier file wrote the same.
    std::string ResourceGroupText(Part& part, QPDFObjectHandle group) {
        if (!group.isDictionary())
            return Text(part, group, false, false);
        std::string text = "<<";
        for (const std::string& key : group.getKeys()) {
            QPDFObjectHandle value = group.getKey(key);
            text += ' ';
            text += NameText(key);
            text += ' ';
            text += value.isIndirect() ? Reference(SharedNumber(part, value))
                                       : Text(part, value, false, false);
        }
        text += " >>";
        return text;
    }

    void WriteObject(Part& part, int number, QPDFObjectHandle object, bool resources) {
        BeginObject(number);
        if (object.isStream()) {
            const std::shared_ptr<Buffer> data = object.getRawStreamData();
            QPDFObjectHandle dict = object.getDict();
            std::string text = "<<";
            for (const std::string& key : dict.getKeys()) {
                if (key == "/Length")
                    continue;
                text += ' ' + NameText(key) + ' ' + Text(part, dict.getKey(key), false, false);
            }
            text += " /Length " + std::to_string(data->getSize()) + " >>\nstream\n";
            Write(text);
            if (out.write(reinterpret_cast<const char*>(data->getBuffer()),
                          static_cast<qint64>(data->getSize())) !=
                static_cast<qint64>(data->getSize()))
                throw std::runtime_error(out.Reason().toStdString());
            Write("\nendstream\nendobj\n");
            return;
        }
        Write(Text(part, object, resources, true) + "\nendobj\n");
    }

    void WritePending(Part& part) {
        while (!part.pending.empty()) {
            auto [object, resources] = std::move(part.pending.front());
            part.pending.pop_front();
            WriteObject(part, part.numbers.at(KeyOf(object.getObjGen())), object, resources);
        }
    }

    void Start() {
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error(out.Reason().toStdString());
        Write(std::string(kHeader, sizeof kHeader - 1));
        started = true;
    }

    void AddPart(Part& part, bool first) {
        QPDFPageDocumentHelper pages(part.pdf);
        pages.pushInheritedAttributesToPage();
        for (QPDFPageObjectHelper& page : pages.getAllPages()) {
            QPDFObjectHandle object = page.getObjectHandle();
            const int number = Number(part, object);
            this->pages.push_back(number);
            // A page's resources, wherever they are kept, may share their entries.
            QPDFObjectHandle res = object.getKey("/Resources");
            if (res.isIndirect() && res.isDictionary() &&
                !part.numbers.count(KeyOf(res.getObjGen())))
                Number(part, res, true);
        }
        if (first) {
            QPDFObjectHandle root = part.pdf.getRoot();
            std::string catalog = "<<";
            for (const std::string& key : root.getKeys()) {
                if (key == "/Pages" || key == "/Type")
                    continue;
                catalog += ' ' + NameText(key) + ' ' + Text(part, root.getKey(key), false, false);
            }
            BeginObject(kCatalog);
            Write(catalog + " /Type /Catalog /Pages " + Reference(kPageTree) + " >>\nendobj\n");
            QPDFObjectHandle info = part.pdf.getTrailer().getKey("/Info");
            if (info.isDictionary()) {
                hasInfo = true;
                BeginObject(kInfo);
                Write(Text(part, info, false, true) + "\nendobj\n");
            }
        }
        WritePending(part);
        if (VersionBelow(version, part.pdf.getPDFVersion()))
            version = part.pdf.getPDFVersion();
    }

    void Complete() {
        BeginObject(kPageTree);
        Write("<< /Type /Pages /Count " + std::to_string(pages.size()) + " /Kids [");
        std::string kids;
        for (size_t i = 0; i < pages.size(); ++i) {
            kids += (i % 8 == 0) ? '\n' : ' ';
            kids += Reference(pages[i]);
            if (kids.size() > 60000) {
                Write(kids);
                kids.clear();
            }
        }
        Write(kids + " ] >>\nendobj\n");
        const qint64 xref = out.pos();
        const size_t count = offsets.size() + 1;
        std::string table = "xref\n0 " + std::to_string(count) + "\n0000000000 65535 f \n";
        char line[24];
        for (size_t i = 0; i < offsets.size(); ++i) {
            if (offsets[i] == 0)
                std::snprintf(line, sizeof line, "0000000000 65535 f \n");
            else
                std::snprintf(line, sizeof line, "%010lld 00000 n \n",
                              static_cast<long long>(offsets[i]));
            table += line;
            if (table.size() > 60000) {
                Write(table);
                table.clear();
            }
        }
        table += "trailer\n<< /Size " + std::to_string(count) + " /Root " + Reference(kCatalog);
        if (hasInfo)
            table += " /Info " + Reference(kInfo);
        table += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        Write(table);
        if (version.size() == static_cast<size_t>(kVersionLength) && version != "1.4") {
            if (!out.seek(5))
                throw std::runtime_error(out.Reason().toStdString());
            Write(version);
        }
        if (!out.Commit())
            throw std::runtime_error(out.Reason().toStdString());
    }
};

PdfJoin::PdfJoin(const QString& output) : d(std::make_unique<Data>(output)) {}

PdfJoin::~PdfJoin() {
    if (d->out.isOpen())
        d->out.Cancel();
}

namespace {

void Tell(QString* error, const std::exception& e) {
    if (error)
        *error = QString::fromLocal8Bit(e.what());
}

} // namespace

bool PdfJoin::Add(const QString& file, QString* error) {
    if (d->failed) {
        if (error)
            *error = QStringLiteral("the joined file could not be written");
        return false;
    }
    try {
        // Read from the file mapped in memory: through the file the reader seeks and reads for
        // every object. The mapping's pages are the file's own, not a copy.
        QFile source(file);
        const uchar* bytes = nullptr;
        if (source.open(QIODevice::ReadOnly))
            bytes = source.map(0, source.size());
        if (!bytes)
            throw std::runtime_error(source.errorString().toStdString());
        Part part;
        part.pdf.setSuppressWarnings(true);
        part.pdf.processMemoryFile("part", reinterpret_cast<const char*>(bytes),
                                   static_cast<size_t>(source.size()));
        const bool first = !d->started;
        if (first)
            d->Start();
        d->AddPart(part, first);
        return true;
    } catch (const std::exception& e) {
        d->failed = true;
        Tell(error, e);
        return false;
    }
}

bool PdfJoin::Finish(QString* error) {
    try {
        if (d->failed || !d->started)
            throw std::runtime_error(d->failed ? "the joined file could not be written"
                                               : "no pages to join");
        d->Complete();
        return true;
    } catch (const std::exception& e) {
        d->failed = true;
        if (d->out.isOpen())
            d->out.Cancel();
        Tell(error, e);
        return false;
    }
}

namespace {

// Whether an object's header ("12 0 obj") starts at `at` in the file.
bool ObjectStartsAt(QFile& file, qint64 at, const QPDFObjGen& og) {
    if (at < 0 || !file.seek(at))
        return false;
    const QByteArray head = file.read(48);
    qsizetype i = 0;
    const auto number = [&](long long want) {
        long long value = 0;
        const qsizetype first = i;
        while (i < head.size() && head[i] >= '0' && head[i] <= '9' && i - first < 12)
            value = value * 10 + (head[i++] - '0');
        return i > first && value == want;
    };
    const auto blanks = [&] {
        const qsizetype first = i;
        while (i < head.size() && (head[i] == ' ' || head[i] == '\r' || head[i] == '\n'))
            ++i;
        return i > first;
    };
    if (!number(og.getObj()) || !blanks() || !number(og.getGen()))
        return false;
    blanks();
    return head.mid(i, 3) == "obj";
}

// Whether the file ends with the end marker "%%EOF", blanks after it allowed: a reader may
// find a table in a file cut just before it, but the file is not whole.
bool EndsWithEndMarker(QFile& file) {
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 1024);
    if (!file.seek(size - tail))
        return false;
    QByteArray end = file.read(tail);
    while (!end.isEmpty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' ' ||
                              end.back() == '\t' || end.back() == '\0'))
        end.chop(1);
    return end.endsWith("%%EOF");
}

} // namespace

int WholePdfPageCount(const QString& file) {
    try {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly) || !EndsWithEndMarker(source))
            return -1;
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A damaged file is not rebuilt from what is left of it.
        pdf.setAttemptRecovery(false);
        pdf.processFile(QFile::encodeName(file).constData());
        // Every object the table lists starts where the table says; none is kept parsed, so a
        // file of any length is read back in little memory.
        for (const auto& [og, entry] : pdf.getXRefTable())
            if (entry.getType() == 1 && !ObjectStartsAt(source, entry.getOffset(), og))
                return -1;
        QPDFObjectHandle count = pdf.getRoot().getKey("/Pages").getKey("/Count");
        if (!count.isInteger() || pdf.anyWarnings())
            return -1;
        return count.getIntValueAsInt();
    } catch (const std::exception&) {
        return -1;
    }
}
