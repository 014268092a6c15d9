/*
 * Establishes who is working and which rule decides what that person may open. signIn checks the
 * database, finds the user in Seg and fills the shared variables, among them the user name that is
 * later passed to rightTo. rightTo reads Seg again for the group and picks one Spr rule, without
 * merging several. registerFirstUser writes the rules that this choice relies on, in a transaction
 * that its caller commits.
 */
#include "suite/vrt55/users.h"

#include <pwd.h>
#include <unistd.h>

namespace qarv::suite {

QString accountName() {
    // The entry lies in storage that a later call may overwrite, so the name is copied at once. An
    // account without an entry is known by its number, such as "1000".
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString::number(geteuid());
}

Spr rightTo(db::Connection& db, const QString& user, const QString& tag) {
    const auto registered = db::fetch<Seg>(db, user);
    // All flags are zero in an empty rule. A rule written for the name of an unregistered user has
    // no effect either.
    if (!registered) return {};
    // U sorts after G, so descending order puts the user's rules first, and the CASE puts the
    // exact procedure before the general rule. The first row decides alone, its zeros included:
    // for OPER the rule on VRT045 without flags beats the general one that grants access.
    return db::Select<Spr>{db}
        .where("(TIPO = 'U' AND SUJETO = ?) OR (TIPO = 'G' AND SUJETO = ?)", user, registered->grupo)
        .where("PROCEDIMIENTO IN (?, '*')", tag)
        .orderBy("TIPO DESC, CASE WHEN PROCEDIMIENTO = '*' THEN 1 ELSE 0 END")
        .first()
        .value_or(Spr{});
}

void registerFirstUser(db::Transaction& tx, const QString& user) {
    tx.add(Seg{.usuario = user, .grupo = "ADM"});
    for (const char* group : {"ADM", "OPER"}) tx.add(Spr{"G", group, "*", 1, 1, 1, 1});
    // Has no flags on purpose: it exists to win over the general rule of OPER just above.
    tx.add(Spr{.tipo = "G", .sujeto = "OPER", .procedimiento = "VRT045"});
    // Whoever may open a process may run it, so viewers get the lists and reports one by one.
    for (const char* tag : {"Qarv:BrwPHOR_PHCP", "Qarv:BrwPTH", "Qarv:BrwPTHF", "Qarv:BrwPTUX",
                            "qarv:WinLiqPTUD", "Qarv:rptMarcacionDia", "Qarv:RptPTUXDia"})
        tx.add(Spr{.tipo = "G", .sujeto = "CONS", .procedimiento = tag, .acceso = 1, .a_veronly = 1});
}

void requireOurDatabase(db::Connection& db) {
    if (!db.hasTable("PTUD") || !db.hasTable("SEG"))
        throw Refusal{
            // The location may carry a password, and this text is shown to the user.
            db::maskPasswords(db.location()) + " no es una base de datos de Qarv; se crea con \"qarv init\".",
            "Error", Icon::Stop};
}

void signIn(Context& ctx, const QString& user) {
    requireOurDatabase(ctx.db);
    Glo& glo = ctx.glo;
    const auto propose = [&](const char* name, auto& variable, const QString& value) {
        if (!glo.given.contains(name)) variable = value;
    };
    // An unregistered user is not refused here but gets an empty group, and rightTo then grants
    // nothing.
    const Seg registered = db::fetch<Seg>(ctx.db, user).value_or(Seg{});
    glo.usuario = ctx.vrt.usuario = user;
    ctx.vrt.grupo = registered.grupo;

    const Cia company =
        (isBlank(registered.cdgcia) ? db::fetch<Cia>(ctx.db) : db::fetch<Cia>(ctx.db, registered.cdgcia))
            .value_or(Cia{});
    propose("GLO:CIAUSR", glo.ciaUsr, company.cdgcia);
    propose("GLO:COMPANIA", glo.compania, company.cdgcia);
    propose("GLO:EMPRESA", glo.empresa, company.empresa);
    propose("GLO:NIT", glo.nit, company.nit);
    propose("VRT:COMPANIA", ctx.vrt.compania, company.empresa);
    propose("VRT:LOGO", ctx.vrt.logo, company.logo);
    propose("GLO:TRCINDICECIA", glo.trcIndiceCia,
            ctx.dvlq.leerVsv({"Sys:IndiceCia", "Dimension que contiene la compañia"}));
    propose("GLO:PATHDLL", glo.pathDll,
            ctx.dvlq.leerVsv({"Sys:PathDll", "Carpeta de las politicas de generacion"}));

    glo.path = db::maskPasswords(ctx.db.location());
    glo.motor = ctx.db.dialect().name();
    glo.driverPegar = ctx.db.dialect().concatenation();
    // Uses the company code in the shared variable, not the one just read, so that a code given by
    // the host also selects the structure. It must therefore follow the proposals.
    glo.qdtup = db::Select<Dtup>{ctx.db}
                    .where("CDGCIA = ?", glo.ciaUsr)
                    .orderBy("INDICEPAPA, INDICEHIJO, CODIGOPAPA, CODIGOHIJO")
                    .all();
}

}  // namespace qarv::suite
