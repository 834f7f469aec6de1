#include "forms/FormViews.h"

#include "document/FormTables.h"
#include "forms/1096.h"
#include "forms/FormTraits.h"

namespace {

template <class View> CFormOptions* Create(QWidget* parent) {
    return new View(parent);
}

struct NamedView {
    FormId form;
    CFormOptions* (*create)(QWidget* parent);
};
#define PW_NAMED_VIEW(Name, Id, Slot, View, Stem, ...)                                             \
    PW_IF_NAMED(View)({FormId::Id, &Create<C##Stem>},)
const NamedView kNamedViews[] = {{FormId::F1096, &Create<C1096>}, PW_FORM_LIST(PW_NAMED_VIEW)};
#undef PW_NAMED_VIEW

} // namespace

CFormOptions* CreateFormView(int viewNumber, QWidget* parent) {
    const ViewInfo* info = FindView(viewNumber);
    if (!info || !info->form)
        return new CFormPlaceholderView(viewNumber, parent);
    for (const NamedView& view : kNamedViews)
        if (view.form == info->form)
            return view.create(parent);
    if (const RecordViewTraits* traits = GetFormDefinition(*info->form).view) {
        if (traits->keepsRecordsInList)
            return new CListRecordView(*traits, parent);
        return new CRecordView(*traits, parent);
    }
    return new CFormPlaceholderView(viewNumber, parent);
}
