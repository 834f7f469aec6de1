#include "document/Registry.h"

#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/ShellRegistration.h"

const QString kProgramRegistryKey = QStringLiteral("SOFTWARE\\Osrand\\Tallyrex v20");

namespace {
uint32_t g_lastRegistryError = 0;

QString RootName(RegistryRoot root) {
    return root == RegistryRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_CLASSES_ROOT");
}

QString GroupOf(const QString& subKey) {
    QString path = subKey;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// A key exists once it has been created; the marker keeps empty keys visible.
const QString kKeyMarker = QStringLiteral(".key");
} // namespace

uint32_t GetLastRegistryError() { return g_lastRegistryError; }

CRegistry::CRegistry(RegistryRoot root)
    : m_settings(platform::OpenProfile()), m_current(RootName(root)) {}

CRegistry::~CRegistry() { CloseKey(); }

QString CRegistry::KeyPath(RegistryRoot root, const QString& subKey) const {
    const QString group = GroupOf(subKey);
    return group.isEmpty() ? RootName(root) : RootName(root) + QLatin1Char('/') + group;
}

QString CRegistry::ValuePath(const QString& name) const {
    return m_current + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("@") : name);
}

bool CRegistry::KeyExists(const QString& path) const {
    return m_settings->contains(path + QLatin1Char('/') + kKeyMarker);
}

bool CRegistry::OpenKey(RegistryRoot root, const QString& subKey) {
    m_subKey = subKey;
    return TryOpenKey(root, subKey);
}

bool CRegistry::OpenSubKey(const QString& subKey) {
    m_subKey = subKey;
    return TryOpenSubKey(subKey);
}

bool CRegistry::TryOpenKey(RegistryRoot root, const QString& subKey) {
    const QString path = KeyPath(root, subKey);
    if (!KeyExists(path))
        return false;
    m_current = path;
    m_open = true;
    return true;
}

bool CRegistry::TryOpenSubKey(const QString& subKey) {
    const QString path = m_current + QLatin1Char('/') + GroupOf(subKey);
    if (!KeyExists(path))
        return false;
    m_current = path;
    m_open = true;
    return true;
}

bool CRegistry::CreateKey(RegistryRoot root, const QString& subKey) {
    const QString path = KeyPath(root, subKey);
    m_settings->setValue(path + QLatin1Char('/') + kKeyMarker, 1);
    m_settings->sync();
    m_current = path;
    m_open = true;
    return m_settings->status() == QSettings::NoError;
}

void CRegistry::CloseKey() {
    if (m_open)
        m_settings->sync();
    m_open = false;
}

bool CRegistry::ValueExists(const QString& name) const {
    return m_open && m_settings->contains(ValuePath(name));
}

bool CRegistry::RemoveKey(RegistryRoot root, const QString& subKey) {
    const QString path = KeyPath(root, subKey);
    if (!KeyExists(path))
        return false;
    m_settings->remove(path);
    m_settings->sync();
    return true;
}

bool CRegistry::RemoveValue(const QString& name) {
    if (!ValueExists(name))
        return false;
    m_settings->remove(ValuePath(name));
    return true;
}

bool CRegistry::Write(const QString& name, const QString& text) {
    if (!m_open)
        return false;
    m_settings->setValue(ValuePath(name), text);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool CRegistry::Write(const QString& name, int32_t number) {
    if (!m_open)
        return false;
    m_settings->setValue(ValuePath(name), number);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool CRegistry::Read(const QString& name, QString& text) const {
    if (!ValueExists(name))
        return false;
    text = m_settings->value(ValuePath(name)).toString();
    return true;
}

bool CRegistry::Read(const QString& name, int32_t& number) const {
    if (!ValueExists(name))
        return false;
    bool ok = false;
    const int value = m_settings->value(ValuePath(name)).toInt(&ok);
    if (ok)
        number = value;
    return ok;
}

void CGCFileTypeAccess::ClearAll() { *this = CGCFileTypeAccess(); }

bool CGCFileTypeAccess::WriteAll() {
    if (m_extension.isEmpty() || m_typeName.isEmpty())
        return true;
    platform::RegisterDocumentType(
        {m_typeName, m_typeDescription, m_extension, m_programPath});
    return true;
}

bool CGCFileTypeAccess::SetRegistryValue(RegistryRoot root, const QString& subKey,
                                         const QString& name, const QString& text) {
    if (subKey.isEmpty() || text.isNull()) {
        g_lastRegistryError = kErrorInvalidArgument;
        return false;
    }
    CRegistry key(root);
    if (!key.CreateKey(root, subKey))
        return false;
    return key.Write(name, text);
}

void RegisterDocumentFileType() {
    const QString program = platform::ExecutablePath();
    CGCFileTypeAccess access;
    access.SetFileExtension(QStringLiteral("ten"));
    // Quoted so a program folder with blanks still opens the document it is given.
    access.SetOpenCommand(QStringLiteral("\"") + program + QStringLiteral("\" \"%1\""));
    access.SetTypeOpenCommand(access.GetOpenCommand());
    access.SetTypeName(QStringLiteral("tenfile"));
    access.SetTypeDescription(QStringLiteral("1099 File"));
    access.SetTypeIcon(program + QStringLiteral(",0"));
    access.SetProgramPath(program);
    access.WriteAll();
}

bool RegisterShellTypesOnce(const QStringList& arguments) {
    const bool registerTypes = arguments.mid(1).contains(QStringLiteral("/registertypes"));
    CRegistry key(RegistryRoot::CurrentUser);
    if (!key.TryOpenKey(RegistryRoot::CurrentUser, kProgramRegistryKey))
        key.CreateKey(RegistryRoot::CurrentUser, kProgramRegistryKey);
    key.OpenKey(RegistryRoot::CurrentUser, kProgramRegistryKey);
    if (registerTypes) {
        platform::RegisterDocumentType({QStringLiteral("Panelwright.Document"),
                                        QStringLiteral("Panelw Document"), QStringLiteral("ten"),
                                        platform::ExecutablePath()});
        key.Write(QStringLiteral("ShellTypes"), 2);
        key.CloseKey();
        return false;
    }
    int32_t marker = 0;
    if (!key.Read(QStringLiteral("ShellTypes"), marker) || marker == 0)
        key.Write(QStringLiteral("ShellTypes"), 1);
    key.CloseKey();
    return true;
}
