// The catalogue in the program's menus: every lookup that runs without its
// caller's arguments is an item of "Consultas/<group>", named
// "MnIt_Cns_<class>_<lookup>", so each can be opened and searched from the
// main window.

#include "lookup/catalog/Catalogo.h"
#include "shell/forms/ExtensoesPrograma.h"

#include <QHash>

namespace {

QString nomeItem(const QString &pNome)
{
    return QStringLiteral("MnIt_Cns_") + QString(pNome).replace(u'.', u'_');
}

void ligar()
{
    QHash<QString, int> captions;
    QList<const TLinhaCatalogo *> linhas;
    for (const TLinhaCatalogo *l : TCatalogo::Linhas())
        if (!TCatalogo::TemArgumentos(*l)) {
            linhas << l;
            ++captions[TCatalogo::Grupo(QString::fromUtf8(l->Nome)) + QString::fromUtf8(l->Caption)];
        }
    for (const TLinhaCatalogo *l : linhas) {
        const QString nome = QString::fromUtf8(l->Nome);
        const QString grupo = TCatalogo::Grupo(nome);
        QString caption = QString::fromUtf8(l->Caption);
        // Lookups of one group with the same caption are told apart by name.
        if (captions.value(grupo + caption) > 1)
            caption += QStringLiteral(" (%1)").arg(nome.section(u'.', -1));
        TExtensoesPrograma::ItemMenu({QStringLiteral("Consultas/") + grupo, caption, nomeItem(nome),
                                      [nome] { (void)TCatalogo::Executar(nome); }});
    }
}

const bool registrado = TExtensoesPrograma::Ligacao("TCatalogo::Menu", &ligar);

} // namespace
