// A page as a placeable Windows metafile.
#pragma once

#include "platform/report/document.h"

namespace qarv::report {

QByteArray metafile(const Document& document, int page);

}  // namespace qarv::report
