#pragma once

// The one list of forms, in the order of the "Tax Forms" menu. A new form adds its line here;
// everything the program keeps per form is generated from these rows and the definitions.
//
// X(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire, FireForm,
//   Paper, PaperWord, Face, Pdf), `none` where the form has no such part:
//   Name        the definition function Name##Definition() of src/formdefs/<name>/, and the
//               form's folder: Name without "Form", in lower case ("Form1099Nec": 1099nec)
//   Id, Slot    the FormId enumerator and its store slot in the document file (never renumber
//               a slot; the unused slots are 21 and 24, and there are no slots past 28)
//   View        base of the named view C<Stem>: CRecordView or CListRecordView
//   Stem        the named view C<Stem> and the entry popup CPop<Stem>
//   Layout      the record layout layout::kLayout<Layout> (RecordLayout<form>.cpp)
//   Sheet       Columns: the sheet columns xl_layouts::Layout<Layout>() (XlLayout<form>.cpp)
//               and their column map CXlColumns<Layout>; Own: the same with a column map of
//               its own (XlColumns.h)
//   Import      the import dialog CImport<Import>
//   Print       the print-options dialog CPrintTable<Print>Dlg
//   ChangeForm  Advanced: the "Change Form" dialog CPrintTable<Print>AdvancedDlg
//   Fire        the FIRE wizard CFire<Fire>
//   FireForm    the wizard's writer CFire<Fire>Writer and its descriptor's accessor
//               FireForm(); none where the writer is a class of its own (FireForms.h)
//   Paper       the named print routines Print<PaperWord>DrawCopy, …: Routines over the open
//               document (PaperCopyRoutines.h) or Module taking the records (PrintFormModules.h)
//   Face        the copy's face Face<Face>() (Face<form>.cpp), declared in face/Faces.h
//   Pdf         the named PDF copy routines Pdf<Face>DrawCopy, …: Routines generated over the
//               form's PDF layout (PdfFormModules.h); Own where they are written out
//               (PdfFormModules.h, 1099-NEC in its folder)
// clang-format off
#define PW_FORM_LIST(X) \
    X(Form1096,     F1096,     0,  none,            none,     none,     none,    none,    none,    none,     none,    none,            none,     none,     none,     none)     \
    X(Form1097Btc,  F1097BTC,  27, CRecordView,     1097BTC,  1097BTC,  Columns, 1097BTC, 1097BTC, none,     1097BTC, Fire1097BtcForm, Routines, 1097Btc,  1097Btc,  Routines) \
    X(Form1098,     F1098,     17, CRecordView,     1098,     1098,     Columns, 1098,    1098,    none,     1098,    Fire1098Form,    Routines, 1098,     1098,     Routines) \
    X(Form1098C,    F1098C,    7,  CRecordView,     1098C,    1098C,    Columns, 1098C,   1098C,   none,     1098C,   Fire1098CForm,   Routines, 1098C,    1098C,    Routines) \
    X(Form1098E,    F1098E,    18, CRecordView,     1098E,    1098E,    Columns, 1098E,   1098E,   none,     1098E,   Fire1098EForm,   Routines, 1098E,    1098E,    Routines) \
    X(Form1098F,    F1098F,    16, CRecordView,     1098F,    1098F,    Columns, 1098F,   1098F,   none,     1098F,   Fire1098FForm,   Routines, 1098F,    1098F,    Routines) \
    X(Form1098T,    F1098T,    19, CRecordView,     1098T,    1098T,    Columns, 1098T,   1098T,   none,     1098T,   Fire1098TForm,   Routines, 1098T,    1098T,    Routines) \
    X(Form1099A,    F1099A,    1,  CRecordView,     1099A,    1099A,    Columns, none,    A,       none,     A,       Fire1099AForm,   Routines, 1099A,    1099A,    Routines) \
    X(Form1099B,    F1099B,    2,  CRecordView,     1099B,    1099B,    Columns, B,       B,       none,     B,       Fire1099BForm,   Routines, 1099B,    1099B,    Routines) \
    X(Form1099C,    F1099C,    3,  CRecordView,     1099C,    1099C,    Columns, C,       C,       none,     C,       Fire1099CForm,   Routines, 1099C,    1099C,    Routines) \
    X(Form1099Cap,  F1099CAP,  4,  CListRecordView, 1099CAP,  1099CAP,  Columns, CAP,     Cap,     none,     none,    none,            Module,   1099Cap,  1099Cap,  none)     \
    X(Form1099Div,  F1099DIV,  5,  CRecordView,     1099DIV,  1099DIV,  Columns, DIV,     Div,     none,     Div,     Fire1099DivForm, Module,   1099Div,  1099Div,  Routines) \
    X(Form1099G,    F1099G,    6,  CRecordView,     1099G,    1099G,    Columns, G,       G,       none,     G,       Fire1099GForm,   Module,   1099G,    1099G,    Routines) \
    X(Form1099H,    F1099H,    28, CRecordView,     1099H,    1099H,    Columns, H,       H,       none,     H,       Fire1099HForm,   Module,   1099H,    1099H,    none)     \
    X(Form1099Int,  F1099INT,  8,  CRecordView,     1099INT,  1099INT,  Columns, INT,     Int,     Advanced, Int,     Fire1099IntForm, Module,   1099Int,  1099Int,  Own)      \
    X(Form1099K,    F1099K,    26, CRecordView,     1099K,    1099K,    Columns, K,       K,       none,     K,       none,            Module,   1099K,    1099K,    Own)      \
    X(Form1099Ltc,  F1099LTC,  9,  CRecordView,     1099LTC,  1099LTC,  Columns, LTC,     Ltc,     none,     LTC,     FireLtcForm,     Routines, 1099Ltc,  1099Ltc,  none)     \
    X(Form1099Misc, F1099MISC, 10, CRecordView,     1099MISC, 1099MISC, Columns, MISC,    Misc,    none,     Misc,    FireMiscForm,    Module,   1099Misc, 1099Misc, Own)      \
    X(Form1099Nec,  F1099NEC,  11, CRecordView,     1099NEC,  1099NEC,  Columns, NEC,     Nec,     none,     Nec,     FireNecForm,     none,     none,     1099Nec,  Own)      \
    X(Form1099Patr, F1099PATR, 12, CRecordView,     1099PATR, 1099PATR, Columns, PATR,    Patr,    none,     Patr,    FirePatrForm,    Module,   1099Patr, 1099Patr, Own)      \
    X(Form1099Q,    F1099Q,    13, CListRecordView, 1099Q,    1099Q,    none,    none,    none,    none,     none,    none,            none,     none,     none,     none)     \
    X(Form1099R,    F1099R,    14, CRecordView,     1099R,    1099R,    Columns, R,       R,       none,     R,       Fire1099RForm,   Module,   1099R,    1099R,    Own)      \
    X(Form1099S,    F1099S,    15, CRecordView,     1099S,    1099S,    Columns, S,       S,       Advanced, S,       Fire1099SForm,   Module,   1099S,    1099S,    Own)      \
    X(Form1099Sa,   F1099SA,   20, CRecordView,     1099SA,   1099SA,   Columns, SA,      SA,      none,     SA,      FireSaForm,      Routines, 1099Sa,   1099Sa,   Own)      \
    X(Form3921,     F3921,     22, CRecordView,     3921,     3921,     Own,     3921,    3921,    none,     3921,    Fire3921Form,    Routines, 3921,     3921,     Own)      \
    X(Form3922,     F3922,     23, CRecordView,     3922,     3922,     Columns, 3922,    3922,    none,     3922,    Fire3922Form,    Routines, 3922,     3922,     Own)      \
    X(FormW2G,      W2G,       25, CRecordView,     1099W2G,  W2G,      Columns, W2G,     W2g,     none,     W2G,     FireW2GForm,     Module,   W2g,      W2g,      Own)
// clang-format on

// PW_IF_NAMED(x)(text): the text, or nothing when x is `none`. For the generators of the
// named classes, which skip a form without that part.
#define PW_NAMED_PROBE_none ~, 1,
#define PW_NAMED_SECOND_(a, b, ...) b
#define PW_NAMED_SECOND(...) PW_NAMED_SECOND_(__VA_ARGS__)
#define PW_NAMED_IS_NONE(x) PW_NAMED_SECOND(PW_NAMED_PROBE_##x, 0, ~)
#define PW_NAMED_CAT_(a, b) a##b
#define PW_NAMED_CAT(a, b) PW_NAMED_CAT_(a, b)
#define PW_IF_NAMED(x) PW_NAMED_CAT(PW_IF_NAMED_, PW_NAMED_IS_NONE(x))
#define PW_IF_NAMED_0(...) __VA_ARGS__
#define PW_IF_NAMED_1(...)

struct FormDefinition;
#define PW_DECLARE_FORM_DEFINITION(Name, ...) const FormDefinition& Name##Definition();
PW_FORM_LIST(PW_DECLARE_FORM_DEFINITION)
#undef PW_DECLARE_FORM_DEFINITION
