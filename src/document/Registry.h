#pragma once

#include "platform/Profile.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The two registry roots the program uses. On this platform both live in the application's
// profile: each key path becomes a settings group under its root.
enum class RegistryRoot { CurrentUser, ClassesRoot };

// The error the last failed value write left (E_INVALIDARG for missing arguments).
constexpr uint32_t kErrorInvalidArgument = 0x80070057u;
uint32_t GetLastRegistryError();

// A thin wrapper over one open key.
class CRegistry {
public:
    explicit CRegistry(RegistryRoot root);
    ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    bool OpenKey(RegistryRoot root, const QString& subKey);
    bool OpenSubKey(const QString& subKey);
    bool TryOpenKey(RegistryRoot root, const QString& subKey);
    bool TryOpenSubKey(const QString& subKey);
    bool CreateKey(RegistryRoot root, const QString& subKey);
    void CloseKey();
    bool ValueExists(const QString& name) const;
    bool RemoveKey(RegistryRoot root, const QString& subKey);
    bool RemoveValue(const QString& name);
    bool Write(const QString& name, const QString& text);
    bool Write(const QString& name, int32_t number);
    bool Read(const QString& name, QString& text) const;
    bool Read(const QString& name, int32_t& number) const;
    const QString& GetSubKey() const { return m_subKey; }

private:
    QString KeyPath(RegistryRoot root, const QString& subKey) const;
    QString ValuePath(const QString& name) const;
    bool KeyExists(const QString& path) const;

    platform::ProfileHandle m_settings;
    QString m_current; // settings group of the open key; empty when closed
    QString m_subKey;
    bool m_open = false;
};

// The document-type texts that take part in registering ".ten" with the desktop.
class CGCFileTypeAccess {
public:
    void SetFileExtension(const QString& text) { m_extension = text; }
    void SetOpenCommand(const QString& text) { m_openCommand = text; }
    void SetTypeOpenCommand(const QString& text) { m_typeOpenCommand = text; }
    void SetTypeName(const QString& text) { m_typeName = text; }
    void SetTypeDescription(const QString& text) { m_typeDescription = text; }
    void SetTypeIcon(const QString& text) { m_typeIcon = text; }
    void SetProgramPath(const QString& text) { m_programPath = text; }
    const QString& GetFileExtension() const { return m_extension; }
    const QString& GetOpenCommand() const { return m_openCommand; }
    const QString& GetTypeOpenCommand() const { return m_typeOpenCommand; }
    const QString& GetTypeName() const { return m_typeName; }
    const QString& GetTypeDescription() const { return m_typeDescription; }
    const QString& GetTypeIcon() const { return m_typeIcon; }
    void ClearAll();
    bool WriteAll();
    // Writes one text value; refuses a missing sub-key or text with kErrorInvalidArgument.
    static bool SetRegistryValue(RegistryRoot root, const QString& subKey, const QString& name,
                                 const QString& text);

private:
    QString m_extension, m_openCommand, m_typeOpenCommand, m_typeName, m_typeDescription,
        m_typeIcon, m_programPath;
};

// Registers ".ten" as "tenfile" ("1099 File") for the running program.
void RegisterDocumentFileType();

// The registry key of the shell-registration marker.
extern const QString kProgramRegistryKey; // "SOFTWARE\Osrand\Tallyrex v20"

// Start-up's handling of "/registertypes": with the switch among the arguments after the
// program path, registers the document type, sets "ShellTypes" to 2 and returns false (the
// program ends); otherwise sets a missing or 0 "ShellTypes" to 1 and returns true.
bool RegisterShellTypesOnce(const QStringList& arguments);
