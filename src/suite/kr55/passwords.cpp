/*
 * Turns a password into a text of four parts joined by "$" (scheme, rounds, salt and derived key),
 * and checks a typed password by deriving its key again with the salt and rounds read from that
 * text. Both ways go through derive, so they normalize the password alike.
 */
#include "suite/kr55/passwords.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include "platform/values/text.h"

namespace qarv::suite {
namespace {

constexpr auto scheme = "pbkdf2-sha512";
// Applies to new hashes; a stored one is checked with the rounds written in it.
constexpr int iterations = 210'000;

QByteArray derive(const QString& password, const QByteArray& salt, int rounds) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, codeKey(password).toUtf8(), salt,
                                              rounds, 32);
}

}  // namespace

QString hashPassword(const QString& password) {
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray salt{reinterpret_cast<const char*>(random.data()), sizeof random};
    return QStringList{scheme, QString::number(iterations), salt.toHex(),
                       derive(password, salt, iterations).toHex()}
        .join(u'$');
}

bool passwordMatches(const QString& hash, const QString& typed) {
    const QStringList parts = hash.split(u'$');
    if (parts.size() != 4 || parts[0] != scheme || parts[1].toInt() < 1) return false;
    return derive(typed, QByteArray::fromHex(parts[2].toLatin1()), parts[1].toInt()).toHex() == parts[3];
}

}  // namespace qarv::suite
