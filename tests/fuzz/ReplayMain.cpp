// The main of a fuzz target in the normal build: every input file named on the command
// line, or found under a folder named there, goes once through the target, in name
// order. Fails when there was nothing to replay; a fault in the code under test ends
// the program as it would end libFuzzer. As scripts/fuzz has libFuzzer count an
// allocation of 2 GB as a finding, the process may grow by 2 GB at most here (the
// sanitizer builds give their allocator that limit through ctest's environment), and the
// allocation that fails ends it (FuzzEnvironment).

#include "FuzzEnvironment.h"
#include "MemoryCap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    FuzzEnvironment::start();
    MemoryCap::above(rlim_t(2) << 30);

    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        if (QFileInfo(path).isDir()) {
            QStringList found;
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found.append(it.next());
            found.sort();
            files += found;
        } else if (QFileInfo::exists(path)) {
            files.append(path);
        }
    }

    int replayed = 0;
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", QFile::encodeName(path).constData());
            return 1;
        }
        const QByteArray input = file.readAll();
        // Named first, so that the last name printed is the input that brought a fault.
        std::fprintf(stderr, "%s\n", QFile::encodeName(path).constData());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        ++replayed;
    }
    std::printf("%d inputs replayed\n", replayed);
    FuzzEnvironment::finish();
    return replayed > 0 ? 0 : 1;
}
