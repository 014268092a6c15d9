/*
 * Sends a report by SMTP through libcurl, as a text body followed by the attached image files.
 * sendMail checks the recipients, then the configured account, and only then builds the envelope,
 * the headers and the MIME parts and starts the transfer. The failures checked here leave as a
 * Refusal built by notSent, so a normal return means that libcurl reported success. The libcurl
 * objects have their owners in sendMail, and the helpers only borrow raw pointers to them.
 */
#include "suite/vrt55/mail.h"

#include <curl/curl.h>

#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace qarv::suite {
namespace {

const Setting serverSetting{"Mail:Servidor", "Servidor de correo: smtp://equipo:587 o smtps://equipo:465"};
const Setting senderSetting{"Mail:Remitente", "Dirección desde la que se envían los informes"};
const Setting userSetting{"Mail:Usuario", "Usuario del servidor de correo"};
const Setting authoritiesSetting{"Mail:Certificados", "Archivo PEM de las autoridades de confianza"};

Refusal notSent(const QString& reason) {
    return Refusal{"No se envió el correo.|" + reason, "Error", Icon::Stop};
}

// Strict, because an address goes as it stands into commands and headers.
bool isAddress(const QString& text) {
    // Blanks, line breaks and angle brackets are outside both classes, so an address cannot end a
    // command or begin another header. \z is needed because $ would also match before a final line
    // break. A domain without a dot, as in ana@equipo, passes.
    static const QRegularExpression address{
        R"(\A[A-Za-z0-9.!#$%&'*+/=?^_`{}~-]+@[A-Za-z0-9][A-Za-z0-9.-]*\z)"};
    return address.match(text).hasMatch();
}

QStringList addressesIn(const QString& text) {
    // A run of separators counts as one, and empty parts are skipped: "a@x; b@y," gives two
    // addresses, and a text of blanks gives none.
    static const QRegularExpression separators{R"([,;\s]+)"};
    return text.split(separators, Qt::SkipEmptyParts);
}

struct Account {
    QUrl server;
    QString sender, user, authorities;

    // Only an anonymous mail that stays on this machine may travel in the clear.
    bool needsEncryption() const {
        return !user.isEmpty() || !(server.host() == "localhost" || QHostAddress{server.host()}.isLoopback());
    }
};

Account configuredAccount(Dvlq& dvlq) {
    const auto read = [&](const Setting& setting) { return dvlq.leerVsv(setting).trimmed(); };
    const QString server = read(serverSetting);
    // The scheme is added before parsing, because QUrl would otherwise take the "equipo" of
    // "equipo:587" for the scheme.
    const Account account{QUrl{server.contains("://") ? server : "smtp://" + server}, read(senderSetting),
                          read(userSetting), read(authoritiesSetting)};
    if (account.server.host().isEmpty() || !QStringList{"smtp", "smtps"}.contains(account.server.scheme()))
        throw notSent("Indique el servidor de correo en la variable " + serverSetting.key + ".");
    // sendMail puts the sender into the envelope and the From header, and its domain into the
    // Message-ID, so it must pass the same test as a recipient.
    if (!isAddress(account.sender))
        throw notSent("Indique la dirección del remitente en la variable " + senderSetting.key + ".");
    return account;
}

// Encoded in short pieces, so that any text is safe in a header.
QString headerText(const QString& text) {
    QStringList words;
    // Advances by the length of the piece that cut returned, so no text is lost or repeated if
    // that is less than ten.
    for (QString rest = text; !rest.isEmpty();) {
        const QString piece = cut(rest, 10);
        // Base64 also hides line breaks in the text, which would otherwise end the header. Ten
        // plain letters become 16 characters, 28 with the frame around them.
        words += "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
        rest.remove(0, piece.size());
    }
    // A line break followed by a blank continues the header, and mail readers drop that blank
    // between two encoded words, so the pieces join up again.
    return words.join("\r\n ");
}

// The function that frees is part of the type, so an owner holds nothing but its pointer. A null
// pointer is not freed.
template <class Handle, void (*Free)(Handle*)>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Free), Free>>;
using TextList = Owned<curl_slist, curl_slist_free_all>;

TextList listOf(const QStringList& texts) {
    curl_slist* list = nullptr;
    // libcurl copies each text, so the temporary may die at the end of the statement. With no
    // texts the list stays null.
    for (const QString& text : texts) list = curl_slist_append(list, qUtf8Printable(text));
    return TextList{list};
}

void connectTo(CURL* curl, const Account& account) {
    // libcurl copies string options, so temporaries will do here and below. Any user and password
    // written in the URL are dropped: the login comes only from the setting and the environment.
    curl_easy_setopt(curl, CURLOPT_URL, account.server.toEncoded(QUrl::RemoveUserInfo).constData());
    // ALL makes the transfer fail if the server offers no TLS, while TRY goes on without it. The
    // option is read as a long from variable arguments, so the enumerator must be widened first.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     long{account.needsEncryption() ? CURLUSESSL_ALL : CURLUSESSL_TRY});
    if (!account.authorities.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(account.authorities).constData());
    if (!account.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.user));
        curl_easy_setopt(curl, CURLOPT_PASSWORD, qgetenv("QARV_MAIL_PASSWORD").constData());
    }
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // Gives up after 60 seconds below one byte per second. There is no limit on the total time, so
    // a large mail may take long as long as it moves.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
}

curl_mimepart* addPart(curl_mime* message, const char* type) {
    curl_mimepart* part = curl_mime_addpart(message);
    curl_mime_type(part, type);
    // Base64 keeps lines short and the bytes within ASCII, so accents and images both survive the
    // transport.
    curl_mime_encoder(part, "base64");
    return part;
}

void attach(curl_mime* message, const QString& path) {
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly)) throw notSent("No se pudo leer " + path);
    // libcurl copies the data given to a part, so the bytes need not outlive this function. Their
    // size is passed because an image may contain zero bytes.
    const QByteArray bytes = file.readAll();
    curl_mimepart* part = addPart(message, "image/wmf");
    curl_mime_filename(part, qUtf8Printable(QFileInfo{path}.fileName()));
    curl_mime_data(part, bytes.constData(), bytes.size());
}

}  // namespace

QString faultInRecipients(const QString& text) {
    // The first bad address is the one reported. An empty list passes the loop untouched, hence
    // the test after it.
    const QStringList addresses = addressesIn(text);
    for (const QString& address : addresses)
        if (!isAddress(address)) return address + " no es una dirección de correo.";
    return addresses.isEmpty() ? "Indique los destinatarios." : "";
}

void sendMail(Context& ctx, const QString& subject, const QString& text, const QStringList& attachments) {
    if (const QString fault = faultInRecipients(ctx.vrt.destinatarios); !fault.isEmpty())
        throw notSent(fault);
    const QStringList recipients = addressesIn(ctx.vrt.destinatarios);
    const Account account = configuredAccount(ctx.dvlq);
    // The server delivers to this list; the To header is only what the reader sees. Both come from
    // the same recipients.
    const TextList envelope = listOf(recipients);
    const TextList headers = listOf({
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date),
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::Id128) + "@" + account.sender.section(u'@', 1) +
            ">",
        "From: " + account.sender,
        "To: " + recipients.join(",\r\n "),
        "Subject: " + headerText(subject),
    });

    // Declared before the handle, so that it is destroyed after it, as libcurl keeps a pointer to
    // it. It starts zeroed, so a first character means that libcurl wrote a reason.
    std::array<char, CURL_ERROR_SIZE> reason{};
    const Owned<CURL, curl_easy_cleanup> curl{curl_easy_init()};
    if (!curl) throw notSent("No se pudo iniciar la biblioteca de correo.");
    const Owned<curl_mime, curl_mime_free> message{curl_mime_init(curl.get())};
    curl_mime_data(addPart(message.get(), "text/plain; charset=UTF-8"), qUtf8Printable(text),
                   CURL_ZERO_TERMINATED);
    for (const QString& path : attachments) attach(message.get(), path);

    connectTo(curl.get(), account);
    // Unlike the strings, the buffer, the lists and the message are not copied, so their owners
    // must live until the transfer is over.
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, reason.data());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, qUtf8Printable(account.sender));
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, envelope.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, message.get());
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK)
        throw notSent(account.server.host() + ": " +
                      (reason[0] ? reason.data() : curl_easy_strerror(result)));
}

}  // namespace qarv::suite
