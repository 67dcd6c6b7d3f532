#include "TdLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

// AddressSanitizer refuses RTLD_DEEPBIND: its interceptors must stay first in every
// library's lookup. Without it the library's own symbols come after the global scope,
// so its OpenSSL stays its own only while no other OpenSSL is global (checked below).
#if defined(__SANITIZE_ADDRESS__)
#define QUILLOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLOR_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

TdLibrary::Functions table;
bool ready = false;
// TDLib itself once opened (never closed: its threads live until the process ends).
void *tdlib = nullptr;
QString tdlibPath;

void *open(const QString &path, QStringList *errors)
{
    int flags = RTLD_NOW | RTLD_LOCAL;
#if defined(QUILLOR_ADDRESS_SANITIZER)
    if (dlsym(RTLD_DEFAULT, "OPENSSL_init_crypto") || dlsym(RTLD_DEFAULT, "OPENSSL_init_ssl")) {
        errors->append(path + QStringLiteral(": not opened: another OpenSSL is in the global scope"));
        return nullptr;
    }
#elif defined(RTLD_DEEPBIND)
    flags |= RTLD_DEEPBIND;
#endif
    dlerror();
    void *handle = dlopen(QFile::encodeName(path).constData(), flags);
    if (!handle) {
        const char *reason = dlerror();
        errors->append(reason ? QString::fromLocal8Bit(reason) : path);
    }
    return handle;
}

void *openTdLib(QStringList *errors)
{
    if (tdlib)
        return tdlib;
    const QStringList files = TdLibrary::candidates();
    for (const QString &file : files) {
        if ((tdlib = open(file, errors))) {
            tdlibPath = file;
            break;
        }
    }
    return tdlib;
}

bool resolve(void *handle, const QString &path, TdLibrary::Functions *functions, QStringList *errors)
{
    void *found[4];
    const char *const names[4] = {"td_create_client_id", "td_send", "td_receive", "td_execute"};
    for (int i = 0; i < 4; ++i) {
        found[i] = dlsym(handle, names[i]);
        if (!found[i]) {
            errors->append(path + QStringLiteral(": no ") + QLatin1String(names[i]));
            return false;
        }
    }
    functions->createClientId = reinterpret_cast<int (*)()>(found[0]);
    functions->send = reinterpret_cast<void (*)(int, const char *)>(found[1]);
    functions->receive = reinterpret_cast<const char *(*)(double)>(found[2]);
    functions->execute = reinterpret_cast<const char *(*)(const char *)>(found[3]);
    return true;
}

}

QString TdLibrary::fileName()
{
    return QStringLiteral(QUILLOR_TDJSON_NAME);
}

QStringList TdLibrary::candidates()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList files{QDir::cleanPath(program + QLatin1Char('/') + fileName()),
                      QDir::cleanPath(program + QStringLiteral("/" QUILLOR_TDJSON_INSTALLED "/") + fileName())};
    const QString buildTree = QFileInfo(QStringLiteral(QUILLOR_BUILD_TREE)).canonicalFilePath();
    if (!buildTree.isEmpty() && QFileInfo(program).canonicalFilePath().startsWith(buildTree + QLatin1Char('/')))
        files.append(QStringLiteral(QUILLOR_TDJSON_BUILT "/") + fileName());
    return files;
}

bool TdLibrary::load(QString *error)
{
    if (ready)
        return true;
    QStringList errors;
    const QString named = qEnvironmentVariable("QUILLOR_TDJSON");
    // A named library is taken as a path, never searched for.
    const QString path = named.isEmpty() ? QString() : QFileInfo(named).absoluteFilePath();
    void *handle = path.isEmpty() ? openTdLib(&errors) : open(path, &errors);
    Functions found;
    if (handle && resolve(handle, path.isEmpty() ? tdlibPath : path, &found, &errors)) {
        table = found;
        ready = true;
        return true;
    }
    if (error)
        *error = errors.join(QLatin1Char('\n'));
    return false;
}

bool TdLibrary::isLoaded()
{
    return ready;
}

const TdLibrary::Functions &TdLibrary::functions()
{
    QString error;
    if (!ready && !load(&error))
        qFatal("TdLibrary: TDLib no está cargada: %s", qPrintable(error));
    return table;
}

void TdLibrary::use(const Functions &functions)
{
    table = functions;
    ready = true;
}

void TdLibrary::loadAtStartWhenAsked()
{
    if (qEnvironmentVariableIsEmpty("QUILLOR_TDLIB_AT_START"))
        return;
    QStringList errors;
    Functions own;
    void *handle = openTdLib(&errors);
    if (!handle || !resolve(handle, tdlibPath, &own, &errors)) {
        qWarning("TdLibrary: TDLib no se cargó al inicio: %s", qPrintable(errors.join(QLatin1Char('\n'))));
        return;
    }
    own.execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":1})");
}
