"""mail_server.py FOLDER [CERTIFICATE KEY]: an SMTP server on loopback, which prints its port.

With a certificate it demands STARTTLS and the login ana / secreto. It refuses nadie@example.com. Each mail
leaves its envelope and subject in FOLDER/mail.txt and its attachments beside it.
"""
import asyncio
import email
import email.policy
import logging
import pathlib
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address == "nadie@example.com":
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        lines = [envelope.mail_from, " ".join(envelope.rcpt_tos), message["Subject"]]
        for part in message.iter_attachments():
            lines.append(part.get_filename())
            (folder / ("got-" + part.get_filename())).write_bytes(part.get_content())
        (folder / "mail.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
        return "250 OK"


def authenticate(server, session, envelope, mechanism, given):
    return AuthResult(success=(given.login, given.password) == (b"ana", b"secreto"), handled=False)


async def main():
    options = {}
    if len(sys.argv) > 2:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        options = dict(tls_context=context, require_starttls=True, auth_required=True, authenticator=authenticate)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(Handler(), hostname="localhost", **options), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
asyncio.run(main())
