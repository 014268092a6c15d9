// The preview of a report, from which the user prints it, saves it as a PDF or exports its rows.
#pragma once

#include "platform/desktop/desktop.h"

namespace qarv::ui {

void showPreview(Desktop& desktop, const report::Document& document, const PreviewOptions& options);

}  // namespace qarv::ui
