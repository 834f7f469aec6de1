#include "FormsTestSupport.h"

#include "forms/FormViews.h"

#include <gtest/gtest.h>

namespace forms_test {

DocumentFixture::DocumentFixture() {
    m_doc.OnNewDocument();
    SetCurrentDocument(&m_doc);
}

DocumentFixture::~DocumentFixture() {
    m_views.clear();
    SetCurrentDocument(nullptr);
}

CFormOptions* DocumentFixture::AddView(int viewNumber) {
    m_views.emplace_back(CreateFormView(viewNumber, nullptr));
    CFormOptions* view = m_views.back().get();
    m_doc.AddView(view);
    view->OnInitialUpdate();
    return view;
}

QStringList DocumentFixture::MessageTexts() {
    QStringList texts;
    for (const auto& message : m_ui.ui().messages)
        texts << message.text;
    return texts;
}

std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "text does not end in CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

} // namespace forms_test
