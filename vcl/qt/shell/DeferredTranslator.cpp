// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DeferredTranslator.h"

#include <utility>

namespace shell {

DeferredTranslator::DeferredTranslator(QString fileName, QString directory)
    : fileName_(std::move(fileName)), directory_(std::move(directory)) {}

QString DeferredTranslator::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const {
    return Texts().translate(context, sourceText, disambiguation, n);
}

bool DeferredTranslator::isEmpty() const {
    // Asking this does not read the file: unread, it holds no text yet.
    return !read_.load(std::memory_order_acquire) || texts_.isEmpty();
}

const QTranslator& DeferredTranslator::Texts() const {
    std::call_once(reading_, [this] {
        static_cast<void>(texts_.load(fileName_, directory_));
        read_.store(true, std::memory_order_release);
    });
    return texts_;
}

}  // namespace shell
