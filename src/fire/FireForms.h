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

// The writer class of each form's wizard (CFireNecWriter, …) and the accessor of its descriptor
// (FireNecForm), named by the form's row of the list. 1099-K's (below) also writes the Illinois
// file, so its row names none.
#define PW_FIRE_WRITER_CLASS(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm,  \
                             Fire, FireForm, ...)                                                  \
    PW_IF_NAMED(FireForm)(const FireFormDescriptor& FireForm();                                    \
                          class CFire##Fire##Writer final : public CFireWriterCore {               \
                          public:                                                                  \
                              CFire##Fire##Writer();                                               \
                          };)
PW_FORM_LIST(PW_FIRE_WRITER_CLASS)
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
