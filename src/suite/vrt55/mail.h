// Mailing the pages of a report. The server is in the configuration and its password in the environment.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

// What is wrong with a list of addresses separated by commas, semicolons or blanks; empty when nothing is.
QString faultInRecipients(const QString& text);

// To VRT:DESTINATARIOS. Throws Refusal unless the server has accepted it for every one of them.
void sendMail(Context& ctx, const QString& subject, const QString& text, const QStringList& attachments);

}  // namespace qarv::suite
