#pragma once

#include "app/PanelwrightDoc.h"
#include "app/RecordTable.h"
#include "forms/ModalRunner.h"
#include "platform/Ui.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class CFormOptions;

namespace forms_test {

// A new document that output code reads, with one view of a view number attached as the main
// frame would attach it, and a recording user interface.
class DocumentFixture {
public:
    DocumentFixture();
    ~DocumentFixture();

    CPanelwrightDoc& Doc() { return m_doc; }
    platform::RecordingUi& Ui() { return m_ui.ui(); }
    // Creates the view through the factory the main frame uses and runs its initial update.
    CFormOptions* AddView(int viewNumber);
    // The message texts shown so far.
    QStringList MessageTexts();

private:
    CPanelwrightDoc m_doc;
    platform::ScopedRecordingUi m_ui;
    std::vector<std::unique_ptr<CFormOptions>> m_views;
};

// Splits report text at its CR LF line ends; fails the test on a bare CR or LF.
std::vector<std::string> CrLfLines(const std::string& text);

} // namespace forms_test
