#pragma once

#include "formdefs/FireDescriptor.h"
#include "formdefs/FormInfo.h"
#include "formdefs/ImportDef.h"
#include "formdefs/PrintOptionsDef.h"
#include "formdefs/ViewTraits.h"

#include <array>
#include <cstddef>

// A form's parts repeat its names and party words. A part states a name or text only where the
// form departs from the rule; the builders below fill in everything else from the form's
// FormInfo, so that a part holds the values the engines read:
//
//     constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({.dialogId = 447, ...});
//
// The texts a rule spells ("1099-NEC FIRE Wizard", "Number of Lenders") are made while
// compiling and kept for the program's life.

namespace form_parts {

// A text made from one of the form's words: before, the word, after.
struct Pattern {
    const char* before;
    const char* word;
    const char* after;
    bool lowerWord = false; // the word in lower case ("1099-nec offset.txt")
};

constexpr std::size_t Length(const char* text) {
    std::size_t n = 0;
    while (text[n])
        ++n;
    return n;
}

constexpr std::size_t Length(const Pattern& p) {
    return Length(p.before) + Length(p.word) + Length(p.after);
}

template <std::size_t N>
constexpr std::array<char, N> Spell(const Pattern& p) {
    std::array<char, N> text{};
    std::size_t at = 0;
    for (const char* c = p.before; *c; ++c)
        text[at++] = *c;
    for (const char* c = p.word; *c; ++c)
        text[at++] = p.lowerWord && *c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c;
    for (const char* c = p.after; *c; ++c)
        text[at++] = *c;
    return text;
}

// The text a rule spells for the form `Info`, one for the program.
template <const FormInfo& Info, Pattern (*Rule)(const FormInfo&)>
inline constexpr std::array<char, Length(Rule(Info)) + 1> kText = Spell<Length(Rule(Info)) + 1>(Rule(Info));

template <const FormInfo& Info, Pattern (*Rule)(const FormInfo&)>
constexpr const char* Text() {
    return kText<Info, Rule>.data();
}

// The rules.
constexpr Pattern WizardCaption(const FormInfo& info) {
    return {"", info.longName, " FIRE Wizard"};
}
constexpr Pattern ImportCaption(const FormInfo& info) {
    return {"Import ", info.longName, ""};
}
constexpr Pattern PayerCount(const FormInfo& info) {
    return {"Number of ", info.payerWord, "s"};
}
constexpr Pattern RecipientCount(const FormInfo& info) {
    return {"Number of ", info.recipientWord, "s"};
}
constexpr Pattern PayerColumn(const FormInfo& info) {
    return {"", info.payerWord, "'s Name"};
}
constexpr Pattern RecipientColumn(const FormInfo& info) {
    return {"", info.recipientWord, "'s Name"};
}
constexpr Pattern OffsetsFile(const FormInfo& info) {
    return {"", info.longName, " offset.txt", true};
}

constexpr const char* Or(const char* given, const char* rule) {
    return given ? given : rule;
}

} // namespace form_parts

// The record view: the form's names and view number; the party words and the count texts
// ("Number of <payer word>s") from the form's words.
template <const FormInfo& Info>
constexpr RecordViewTraits ViewOf(RecordViewTraits view) {
    using namespace form_parts;
    view.formId = Info.id;
    view.viewNumber = Info.viewNumber;
    view.formName = Or(view.formName, Info.longName);
    view.formCode = Or(view.formCode, Info.shortCode);
    view.payerCountText = Or(view.payerCountText, Text<Info, PayerCount>());
    view.recipientCountText = Or(view.recipientCountText, Text<Info, RecipientCount>());
    view.payerWord = Or(view.payerWord, Info.payerWord);
    view.partyWord = Or(view.partyWord, Info.recipientWord);
    return view;
}

// The FIRE wizard: "<long name> FIRE Wizard" over the form's folder; the counts and the list's
// columns from the form's words ("Number of Lenders", "Lender's Name").
template <const FormInfo& Info>
constexpr FireWizardForm FireWizardOf(FireWizardForm wizard) {
    using namespace form_parts;
    wizard.formId = Info.id;
    wizard.formName = Or(wizard.formName, Info.longName);
    wizard.caption = Or(wizard.caption, Text<Info, WizardCaption>());
    wizard.payerCountLabel = Or(wizard.payerCountLabel, Text<Info, PayerCount>());
    wizard.recipientCountLabel = Or(wizard.recipientCountLabel, Text<Info, RecipientCount>());
    wizard.payerColumn = Or(wizard.payerColumn, Text<Info, PayerColumn>());
    wizard.recipientColumn = Or(wizard.recipientColumn, Text<Info, RecipientColumn>());
    return wizard;
}

// The import dialog: "Import <long name>".
template <const FormInfo& Info>
constexpr ImportDialogInfo ImportOf(ImportDialogInfo import) {
    using namespace form_parts;
    import.formId = Info.id;
    import.caption = Or(import.caption, Text<Info, ImportCaption>());
    return import;
}

// The print options: the run's form name and the copies' name, the offsets file
// "<long name in lower case> offset.txt", and the year list preselecting this year.
template <const FormInfo& Info>
PrintOptionsFormDef PrintOptionsOf(PrintOptionsFormDef options) {
    using namespace form_parts;
    options.form = Info.id;
    options.printForm = Or(options.printForm, Info.shortCode);
    options.formName = Or(options.formName, Info.longName);
    options.offsetsFile = Or(options.offsetsFile, Text<Info, OffsetsFile>());
    if (options.initialYear < 0)
        options.initialYear = options.years == YearList::PrintYears ? 1 : 0;
    return options;
}

// The electronic file: the form and its name.
template <const FormInfo& Info>
FireFormDescriptor FireOf(FireFormDescriptor fire) {
    fire.formId = Info.id;
    fire.formName = form_parts::Or(fire.formName, Info.longName);
    return fire;
}
