#include "forms/OneStepPdf.h"

#include "document/StoreRecords.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "pdf/FunctionsVelloro.h"
#include "pdf/OneStepOutput.h"
#include "pdf/PdfPrinterDriver.h"
#include "platform/Ui.h"
#include "print/FormPrintRun.h"
#include "print/NotWholeValues.h"
#include "printoptions/ChoosePrintOptions.h"

#include <QPainter>

namespace {

// Passes every message on to the installed interface and keeps the last text, so a step that
// was refused can name the reason the user was shown.
class MessageCapture final : public platform::UserInterface {
public:
    MessageCapture() : m_previous(platform::SetUi(this)) {}
    ~MessageCapture() override { platform::SetUi(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    platform::MessageReply ShowMessage(const QString& text, const QString& caption,
                                       platform::MessageButtons buttons,
                                       platform::MessageIcon icon) override {
        last = text;
        return m_previous->ShowMessage(text, caption, buttons, icon);
    }
    platform::MessageReply AskWithButtons(const QString& text, const QString& caption,
                                          platform::MessageButtons buttons,
                                          platform::MessageIcon icon,
                                          const platform::ButtonTexts& texts) override {
        last = text;
        return m_previous->AskWithButtons(text, caption, buttons, icon, texts);
    }
    bool ShellOpen(const QString& target) override { return m_previous->ShellOpen(target); }
    bool OpenAndWait(const QString& path) override { return m_previous->OpenAndWait(path); }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        return m_previous->StartDetached(program, arguments);
    }

    QString last;

private:
    platform::UserInterface* m_previous;
};

// The print options of the run, chosen unattended; false with the reason the user was shown.
bool ChooseUnattended(const FormDefinition& def, const std::string& request,
                      PrintChoices* choices, QString* reason,
                      const std::vector<int>& leftOut = {}) {
    MessageCapture capture;
    if (ChoosePrintOptions(def.info.shortCode, true, request, nullptr, choices, DialogRunner(),
                           leftOut))
        return true;
    *reason = capture.last.isEmpty()
                  ? QStringLiteral("the print options of form %1 gave no pages.")
                        .arg(QString::fromLatin1(def.info.longName))
                  : capture.last;
    return false;
}

QString FormNameOf(const FormDefinition& def) {
    return QString::fromLatin1(def.view ? def.view->formName : def.info.longName);
}

OneStepPdfResult Refused(const QString& reason) {
    OneStepPdfResult result;
    result.reason = reason;
    return result;
}

} // namespace

OneStepPdfResult MakeFormPdfHaru(const FormDefinition& def, const QString& workbookPath,
                                 const QString& payerName, const QString& sides, OneStepUi& ui,
                                 const std::vector<int>& leftOut) {
    PrintChoices choices;
    QString reason;
    if (!ChooseUnattended(def, sides.toStdString(), &choices, &reason, leftOut))
        return Refused(reason);
    const pdfout::FormPdfNames names =
        pdfout::NameFormPdf(FormNameOf(def), workbookPath, payerName, sides, choices);
    if (!names.error.isEmpty())
        return Refused(names.error);
    OneStepPdfResult result;
    result.path = names.outputPath;
    result.made = ui.MakePdf(pdfout::BuildPdfJob(choices, names.outputPath),
                             FormNameOf(def), &result.reason, &result.notWhole);
    return result;
}

OneStepPdfResult Make1096Pdf(const FormDefinition& def, const QString& payerFolder,
                             const QString& workbookPath, OneStepUi& ui,
                             const std::vector<int>& leftOut) {
    PrintChoices choices;
    QString reason;
    if (!ChooseUnattended(def, "1096", &choices, &reason, leftOut))
        return Refused(reason);
    const pdfout::FormPdfNames names = pdfout::Name1096Pdf(payerFolder, workbookPath, choices);
    if (!names.error.isEmpty())
        return Refused(names.error);
    OneStepPdfResult result;
    result.path = names.outputPath;
    result.made = ui.MakePdf(pdfout::BuildPdfJob(choices, names.outputPath),
                             QStringLiteral("1096"), &result.reason, &result.notWhole);
    return result;
}

OneStepPdfResult MakeFormPdfPdf995(const FormDefinition& def, const QString& workbookPath,
                                   const QString& payerName, const std::string& userPassword,
                                   const QString& sides, const std::vector<int>& leftOut) {
    const QString mode = sides.isEmpty() ? QStringLiteral("simplex") : sides;
    PrintChoices choices;
    QString reason;
    if (!ChooseUnattended(def, mode.toStdString(), &choices, &reason, leftOut))
        return Refused(reason);
    if (!HasPageLayout(choices))
        return Refused(QStringLiteral("Form %1 has no printed pages in this version of the "
                                      "program.")
                           .arg(FormNameOf(def)));
    const QString formName = def.oneStep.pdfPrinterFormName
                                 ? QString::fromLatin1(def.oneStep.pdfPrinterFormName)
                                 : FormNameOf(def);
    const pdfout::FormPdfNames names =
        pdfout::NameFormPdf(formName, workbookPath, payerName, mode, choices);
    if (!names.error.isEmpty())
        return Refused(names.error);
    QString error;
    if (!WritePdf995Ini(names.outputFileLine, userPassword,
                        Pdf995OwnerPassword().toStdString(), &error)) {
        platform::ShowError(error);
        return Refused(error);
    }
    OneStepPdfResult result;
    result.path = names.outputPath;
    // 720 dots an inch on a letter page: the driver's 6120 by 7920 pixels.
    CutValues notWhole;
    result.made = PrintToPdf995(
        GetPdf995IniPath(), choices.pageCount,
        [&](QPainter& painter, int page) {
            PaintFormPage(painter, 6120, 7920, 720, 720, choices, page + 1, 1, &notWhole);
        },
        &error);
    result.notWhole = NotWholeValuesText(def.info.id, StoreRecords::OfForm(def.info.id), notWhole);
    if (!result.made) {
        result.reason = error;
        platform::ShowError(error);
    }
    return result;
}

QStringList OneStepPdfFormNames(const FormDefinition& def) {
    QStringList names{FormNameOf(def), QStringLiteral("1096")};
    if (def.oneStep.pdfPrinterFormName)
        names.push_back(QString::fromLatin1(def.oneStep.pdfPrinterFormName));
    return names;
}

QString GetFormExtraText(const QString& /*formName*/, const QString& /*text*/,
                         const FormRecords& /*records*/) {
    return QString();
}
