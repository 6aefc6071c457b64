#include "shell/ModulosSistema.h"

#include "shell/ModulosSistemaTabela.h"

void CarregaModulosSistema(TListaModulos &pLista)
{
    pLista.reserve(pLista.size() + int(std::size(TabelaModulosSistema)));
    for (const TLinhaModulo &l : TabelaModulosSistema) {
        TSysModulo m;
        m.DESCRICAO = QString::fromUtf8(l.Descricao);
        m.MODULO = QString::fromLatin1(l.Modulo);
        m.TIPO = l.Tipo;
        m.GRUPO = l.Grupo;
        m.SUBGRUPO = l.SubGrupo;
        m.SISTEMA = l.Sistema;
        m.PERMISSAO = l.Permissao;
        m.REFERENTE = QString::fromLatin1(l.Referente);
        pLista.append(m);
    }
}

void RegistraVisualizadores(QStringList &pLista)
{
    pLista << QStringLiteral("TfRel_Visualizador") << QStringLiteral("TfRel_VisualizadorDinamico")
           << QStringLiteral("TfRel_VisualizadorDinamicoBackground") << QStringLiteral("Tf_Navegador");
}

const TListaModulos &ModulosSistema()
{
    static const TListaModulos lista = [] {
        TListaModulos l;
        CarregaModulosSistema(l);
        return l;
    }();
    return lista;
}

const QStringList &ModulosIsentos()
{
    static const QStringList lista = [] {
        QStringList l;
        RegistraVisualizadores(l);
        return l;
    }();
    return lista;
}

TSysModulo ModuloSistemaPrincipal()
{
    for (const TSysModulo &m : ModulosSistema())
        if (m.MODULO == QLatin1String("NolvexVendas.exe"))
            return m;
    return {};
}
