// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Utf8Locale.h"

#include <langinfo.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace workarounds {

namespace {

bool IsUtf8(std::string_view codeset) {
    return codeset == "UTF-8" || codeset == "utf8" || codeset == "UTF8" || codeset == "utf-8";
}

// The locale's name without its codeset and modifier, with ".UTF-8": as the
// toolkit tries it first, then C.UTF-8.
std::string Utf8FormOf(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    return std::string(name) + ".UTF-8";
}

}  // namespace

bool ToolkitTakesUtf8Locale() {
    return QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);
}

void TakeTheToolkitsUtf8Locale() {
    if (!ToolkitTakesUtf8Locale()) {
        return;
    }
    // The toolkit reads the environment's locale again as it starts; what is
    // set here is only the question, put back after.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    const bool utf8 = IsUtf8(nl_langinfo(CODESET));
    std::string chosen;
    if (!utf8) {
        for (const std::string& name :
             {Utf8FormOf(std::setlocale(LC_CTYPE, nullptr)), std::string("C.UTF-8")}) {
            if (std::setlocale(LC_CTYPE, name.c_str()) != nullptr) {
                chosen = name;
                break;
            }
        }
    }
    std::setlocale(LC_ALL, before.c_str());
    if (chosen.empty()) {
        return;
    }
    // LC_ALL would hide LC_CTYPE: its locale goes to each other class instead.
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        const std::string locale = all;
        constexpr std::array kOtherClasses = {"LC_COLLATE",        "LC_MESSAGES",    "LC_MONETARY",
                                              "LC_NUMERIC",        "LC_TIME",        "LC_ADDRESS",
                                              "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME",
                                              "LC_PAPER",          "LC_TELEPHONE"};
        for (const char* name : kOtherClasses) {
            qputenv(name, QByteArray::fromStdString(locale));
        }
        qunsetenv("LC_ALL");
    }
    qputenv("LC_CTYPE", QByteArray::fromStdString(chosen));
}

}  // namespace workarounds
