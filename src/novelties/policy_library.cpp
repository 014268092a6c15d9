#include "novelties/policy_library.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace qarv::novelties {
namespace {

Refusal policyRefusal(const QString& what) {
    return Refusal{"Politica de Generacion " + what, "Atencion", Icon::Stop};
}

// It is unloaded after each run, so that a new version of the file needs no restart.
struct LoadedLibrary : QLibrary {
    using QLibrary::QLibrary;
    ~LoadedLibrary() override { unload(); }
};

}  // namespace

QString findPolicy(const Glo& glo, const QString& policy) {
    const auto leavesTheFolder = [](QChar c) { return c < u' ' || c == u'/' || c == u'\\' || c == u':'; };
    if (std::ranges::any_of(policy, leavesTheFolder)) throw policyRefusal("con nombre no valido " + policy);
    // Without a folder of its own a policy would be looked for wherever the module was started, where anyone
    // may have left a file; and an absolute path is never searched for in the system's folders.
    const QString folder = clip(glo.pathDll);
    if (folder.isEmpty()) throw policyRefusal("sin carpeta: Sys:PathDll no esta configurado");
    if (QDir::isRelativePath(folder))
        throw policyRefusal("sin carpeta: Sys:PathDll no es una ruta completa " + folder);
    const QString path = QDir{folder}.absoluteFilePath(policy + ".so");
    if (!QFileInfo{path}.isFile()) throw policyRefusal("no encontrada " + path);
    return path;
}

Generator loadPolicy(Context& ctx, const QString& policy, const QString& path) {
    const auto library = std::make_shared<LoadedLibrary>(path);
    // A symbol that it lacks must fail the loading, not end the process in the middle of the run.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) throw policyRefusal("no se pudo cargar " + path + "|" + library->errorString());

    const QByteArray name = policy.toUpper().toUtf8();
    QFunctionPointer entryPoint = library->resolve(name);
    if (!entryPoint) entryPoint = library->resolve(name + "@F");
    if (!entryPoint) throw policyRefusal("sin el punto de entrada " + policy.toUpper() + " en " + path);

    return [&ctx, library, entryPoint](db::Transaction&) {
        const BatchKey batch = selectedBatch(ctx.glo);
        entryPoint();
        // After a novelty that was refused, this statement fails with it.
        if (!hasNovelties(ctx.db, batch)) ctx.glo.numero = 0;
        return Notices{};
    };
}

bool addPolicyNovelty(Context& ctx, const std::vector<PolicyField>& fields) {
    if (!ctx.db.inTransaction()) return false;
    // It joins the generation's transaction, which cannot be committed unless this one is.
    db::Transaction tx{ctx.db};
    Nvn nvn;
    for (const auto& [name, value] : fields) {
        const db::Column* column = db::tableOf<Nvn>().find(name);
        if (column && column->parse(&nvn, value)) continue;
        const QString refusal =
            "Novedad de la politica rechazada: NVN:" + name + " no admite el valor " + value;
        ctx.log.add(refusal);
        // The generation then fails with these words, which tell the user what to mend in the library.
        ctx.db.abandon(db::Error{db::Error::Kind::Failed, refusal});
        return false;
    }
    nvn.numero = ctx.glo.numero + 1;
    try {
        grabaNvn(ctx, tx, nvn);
        tx.commit();
        return true;
    } catch (const db::Error&) {
        // The generation reports it, once it has been undone.
        return false;
    }
}

}  // namespace qarv::novelties
