/*
 * Reads the information options straight from argv and prints the answer as UTF-8, with no
 * application object needed. Arguments it does not know are passed over.
 */
#include "InformationRequest.h"

#include "StandardStreams.h"

#include <cstdio>
#include <cstring>

InformationRequest informationRequest(int argc, char **argv)
{
    InformationRequest request;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        request.help =
            request.help || std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
        request.version = request.version || std::strcmp(argument, "--version") == 0;
        // The value after `--lang` is not skipped, so `--lang --help` still asks for help. A code
        // other than en or kk leaves the language as it was.
        const char *code = nullptr;
        if (std::strncmp(argument, "--lang=", 7) == 0)
            code = argument + 7;
        else if (std::strcmp(argument, "--lang") == 0 && i + 1 < argc)
            code = argv[i + 1];
        if (code && std::strcmp(code, "en") == 0)
            request.language = ToolLanguage::English;
        else if (code && std::strcmp(code, "kk") == 0)
            request.language = ToolLanguage::Kazakh;
    }
    return request;
}

int printInformation(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    useBinaryStandardStreams();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    // Buffered output may fail only when flushed, so both the flush and the stream's error flag
    // decide the result.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
}

QString versionLine(const QString &program, const QString &version)
{
    return QStringLiteral("%1 (Тальмир) %2\n").arg(program, version);
}
