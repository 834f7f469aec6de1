#pragma once

#include "entry/RecordPopup.h"

// The record-entry popup of each form: the one popup on that form's record layout.

class CPop1097BTC final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1097BTC(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1098 final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1098(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1098C final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1098C(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1098E final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1098E(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1098F final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1098F(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1098T final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1098T(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099A final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099A(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099B final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099B(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099C final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099C(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099CAP final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099CAP(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099DIV final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099DIV(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099G final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099G(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099H final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099H(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099INT final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099INT(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099K final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099K(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099LTC final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099LTC(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099MISC final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099MISC(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099NEC final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099NEC(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099PATR final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099PATR(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099Q final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099Q(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099R final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099R(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099S final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099S(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099SA final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099SA(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop1099W2G final : public CRecordPopup {
    Q_OBJECT

public:
    CPop1099W2G(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop3921 final : public CRecordPopup {
    Q_OBJECT

public:
    CPop3921(QWidget* parent, int rowIndex, RecordTable* table);
};

class CPop3922 final : public CRecordPopup {
    Q_OBJECT

public:
    CPop3922(QWidget* parent, int rowIndex, RecordTable* table);
};
