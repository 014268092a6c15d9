/*
 * Words each kind of failure in Spanish for the user; only Failed leaves the switch, and its line
 * ends in a colon for the driver's message to follow.
 */
#include "platform/db/error.h"

namespace qarv::db {

QString Error::text() const {
    switch (kind) {
        case Kind::Unavailable: return "No se puede abrir la base de datos:";
        case Kind::Busy: return "La base de datos está bloqueada; inténtelo de nuevo más tarde.";
        case Kind::Duplicate: return "Ya existe un registro con esa clave.";
        case Kind::Changed:
            return "Otro usuario cambió o borró este registro después de que usted lo leyera.";
        case Kind::Failed: break;
    }
    return "Error de base de datos:";
}

}  // namespace qarv::db
