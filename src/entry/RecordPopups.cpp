#include "entry/RecordPopups.h"

#include "document/FormTables.h"

CPop1097BTC::CPop1097BTC(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1097BTC, parent, rowIndex, table) {}

CPop1098::CPop1098(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1098, parent, rowIndex, table) {}

CPop1098C::CPop1098C(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1098C, parent, rowIndex, table) {}

CPop1098E::CPop1098E(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1098E, parent, rowIndex, table) {}

CPop1098F::CPop1098F(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1098F, parent, rowIndex, table) {}

CPop1098T::CPop1098T(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1098T, parent, rowIndex, table) {}

CPop1099A::CPop1099A(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099A, parent, rowIndex, table) {}

CPop1099B::CPop1099B(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099B, parent, rowIndex, table) {}

CPop1099C::CPop1099C(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099C, parent, rowIndex, table) {}

CPop1099CAP::CPop1099CAP(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099CAP, parent, rowIndex, table) {}

CPop1099DIV::CPop1099DIV(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099DIV, parent, rowIndex, table) {}

CPop1099G::CPop1099G(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099G, parent, rowIndex, table) {}

CPop1099H::CPop1099H(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099H, parent, rowIndex, table) {}

CPop1099INT::CPop1099INT(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099INT, parent, rowIndex, table) {}

CPop1099K::CPop1099K(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099K, parent, rowIndex, table) {}

CPop1099LTC::CPop1099LTC(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099LTC, parent, rowIndex, table) {}

CPop1099MISC::CPop1099MISC(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099MISC, parent, rowIndex, table) {}

CPop1099NEC::CPop1099NEC(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099NEC, parent, rowIndex, table) {}

CPop1099PATR::CPop1099PATR(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099PATR, parent, rowIndex, table) {}

CPop1099Q::CPop1099Q(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099Q, parent, rowIndex, table) {}

CPop1099R::CPop1099R(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099R, parent, rowIndex, table) {}

CPop1099S::CPop1099S(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099S, parent, rowIndex, table) {}

CPop1099SA::CPop1099SA(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F1099SA, parent, rowIndex, table) {}

CPop1099W2G::CPop1099W2G(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::W2G, parent, rowIndex, table) {}

CPop3921::CPop3921(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F3921, parent, rowIndex, table) {}

CPop3922::CPop3922(QWidget* parent, int rowIndex, RecordTable* table)
    : CRecordPopup(FormId::F3922, parent, rowIndex, table) {}
