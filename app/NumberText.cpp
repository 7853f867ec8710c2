/*
 * Groups the digits as plain bytes, then widens them to a QString.
 */
#include "NumberText.h"

#include "LineFormat.h"

#include <string>

QString TNumberText::Grouped(std::uint64_t value) {
    std::string text;
    LineFormat::AppendGrouped(text, value, '.');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
