#pragma once

#include "fire/FireFileWriter.h"

#include <QString>

#include <string>

// The electronic-file descriptors of the forms and the writer side of their FIRE wizards.
// The wizard dialogs fill FireOptions from their controls and call WriteFireFile here.

// The descriptor of a form, or null when the form has none yet.
const FireFormDescriptor* FindFireForm(FormId form);

FireWriteResult WriteFireFileNec(const FireOptions& options);
FireWriteResult WriteFireFile1097Btc(const FireOptions& options);
FireWriteResult WriteFireFile1098T(const FireOptions& options);

// What a FIRE wizard does around its writer: the output path, the run, the message when the
// file could not be written, and the payment year the one-step run reads back.
class CFireWriterCore {
public:
    explicit CFireWriterCore(const FireFormDescriptor& form);
    virtual ~CFireWriterCore();
    CFireWriterCore(const CFireWriterCore&) = delete;
    CFireWriterCore& operator=(const CFireWriterCore&) = delete;

    // The form's folder and file-name part ("1099-NEC", "1099-W2G").
    QString GetFormName() const;
    FormId GetFormId() const;
    const FireFormDescriptor& GetForm() const { return m_form; }

    FireOptions& Options() { return m_options; }
    const FireOptions& Options() const { return m_options; }
    // An empty path becomes the form's default file under the FIRE root.
    void SetOutputPath(const QString& path);
    const QString& GetOutputPath() const { return m_options.outputPath; }
    // The proposed path of the wizard: the form's folder under the FIRE root and a name made
    // from the first record's payer, the form, the record count and today's date.
    QString ProposeOutputPath() const;

    // Writes the file; when it cannot be written the user is told why and false comes back,
    // so no older file is reviewed in its place.
    bool WriteFireFile();
    const FireWriteResult& GetResult() const { return m_result; }
    const std::string& GetPaymentYear() const { return m_result.paymentYear; }

private:
    const FireFormDescriptor& m_form;
    FireOptions m_options;
    FireWriteResult m_result;
};

// The forms with an electronic file: the writer class of the wizard, the form, and the name
// of the descriptor's accessor. 1099-K (below) also writes the Illinois file.
#define PW_FIRE_WRITERS(X)                                                                         \
    X(CFireNecWriter, F1099NEC, FireNecForm)                                                       \
    X(CFire1097BTCWriter, F1097BTC, Fire1097BtcForm)                                               \
    X(CFire1098Writer, F1098, Fire1098Form)                                                        \
    X(CFire1098CWriter, F1098C, Fire1098CForm)                                                     \
    X(CFire1098EWriter, F1098E, Fire1098EForm)                                                     \
    X(CFire1098FWriter, F1098F, Fire1098FForm)                                                     \
    X(CFire1098TWriter, F1098T, Fire1098TForm)                                                     \
    X(CFireAWriter, F1099A, Fire1099AForm)                                                         \
    X(CFireBWriter, F1099B, Fire1099BForm)                                                         \
    X(CFireCWriter, F1099C, Fire1099CForm)                                                         \
    X(CFireDivWriter, F1099DIV, Fire1099DivForm)                                                   \
    X(CFireGWriter, F1099G, Fire1099GForm)                                                         \
    X(CFireHWriter, F1099H, Fire1099HForm)                                                         \
    X(CFireIntWriter, F1099INT, Fire1099IntForm)                                                   \
    X(CFireMiscWriter, F1099MISC, FireMiscForm)                                                    \
    X(CFirePatrWriter, F1099PATR, FirePatrForm)                                                    \
    X(CFireRWriter, F1099R, Fire1099RForm)                                                         \
    X(CFireSWriter, F1099S, Fire1099SForm)                                                         \
    X(CFireW2GWriter, W2G, FireW2GForm)                                                            \
    X(CFire3921Writer, F3921, Fire3921Form)                                                        \
    X(CFire3922Writer, F3922, Fire3922Form)                                                        \
    X(CFireLTCWriter, F1099LTC, FireLtcForm)                                                       \
    X(CFireSAWriter, F1099SA, FireSaForm)

#define PW_FIRE_WRITER_CLASS(writer, id, accessor)                                                 \
    const FireFormDescriptor& accessor();                                                          \
    class writer final : public CFireWriterCore {                                                  \
    public:                                                                                        \
        writer();                                                                                  \
    };
PW_FIRE_WRITERS(PW_FIRE_WRITER_CLASS)
#undef PW_FIRE_WRITER_CLASS

const FireFormDescriptor& Fire1099KForm();
class CFireKWriter final : public CFireWriterCore {
public:
    CFireKWriter();
    // The Illinois state program's file, beside the federal file (which it leaves alone).
    FireWriteResult WriteIllinoisFireFile() const;
};

// "<folder>/<name> Illinois.txt" beside a federal file "<folder>/<name>.txt".
QString IllinoisFirePath(const QString& federalPath);
