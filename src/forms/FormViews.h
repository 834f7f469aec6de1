#pragma once

#include "forms/ListRecordView.h"
#include "forms/RecordView.h"
#include "formdefs/FormDefinition.h"

// The record views by their class names: each is the one record view (or the one list view)
// with its form's traits. X(class, form); the frame creates these classes, and the one view
// for a form with view traits that has no named class.
#define PW_FORM_VIEWS(X)                                                                           \
    X(C1097BTC, F1097BTC, CRecordView)                                                             \
    X(C1098, F1098, CRecordView)                                                                   \
    X(C1098C, F1098C, CRecordView)                                                                 \
    X(C1098E, F1098E, CRecordView)                                                                 \
    X(C1098F, F1098F, CRecordView)                                                                 \
    X(C1098T, F1098T, CRecordView)                                                                 \
    X(C1099NEC, F1099NEC, CRecordView)                                                             \
    X(C1099A, F1099A, CRecordView)                                                                 \
    X(C1099B, F1099B, CRecordView)                                                                 \
    X(C1099C, F1099C, CRecordView)                                                                 \
    X(C1099DIV, F1099DIV, CRecordView)                                                             \
    X(C1099G, F1099G, CRecordView)                                                                 \
    X(C1099H, F1099H, CRecordView)                                                                 \
    X(C1099INT, F1099INT, CRecordView)                                                             \
    X(C1099K, F1099K, CRecordView)                                                                 \
    X(C1099LTC, F1099LTC, CRecordView)                                                             \
    X(C1099MISC, F1099MISC, CRecordView)                                                           \
    X(C1099PATR, F1099PATR, CRecordView)                                                           \
    X(C1099R, F1099R, CRecordView)                                                                 \
    X(C1099S, F1099S, CRecordView)                                                                 \
    X(C1099SA, F1099SA, CRecordView)                                                               \
    X(C1099W2G, W2G, CRecordView)                                                                  \
    X(C3921, F3921, CRecordView)                                                                   \
    X(C3922, F3922, CRecordView)                                                                   \
    X(C1099CAP, F1099CAP, CListRecordView)                                                         \
    X(C1099Q, F1099Q, CListRecordView)

#define PW_RECORD_VIEW_CLASS(name, form, base)                                                     \
    class name final : public base {                                                               \
    public:                                                                                        \
        explicit name(QWidget* parent = nullptr)                                                   \
            : base(*GetFormDefinition(FormId::form).view, parent) {}                               \
    };
PW_FORM_VIEWS(PW_RECORD_VIEW_CLASS)
#undef PW_RECORD_VIEW_CLASS

class CFormOptions;

// The view of a view number: Form 1096, the named view of the form, the one record or list
// view of a form with view traits, or the placeholder page that keeps a form's records untouched.
CFormOptions* CreateFormView(int viewNumber, QWidget* parent);
