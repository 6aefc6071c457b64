#include "config/Cfg_CoresSistemaEdicao.h"

#include "common/Notificador.h"
#include "config/Cfg_CoresSistema.h"
#include "data/AbsDtSet.h"
#include "data/BaseSistema.h"
#include "platform/db/Field.h"

namespace {

const QString EstiloFont = QStringLiteral("ESTILO_FONT");
const QString ImagemFundo = QStringLiteral("IMAGEM_FUNDO");

} // namespace

TCfg_CoresSistemaEdicao::TCfg_CoresSistemaEdicao(TBaseSistema &pCadastro, TBaseSistema &pCadCores,
                                                 bool pEdicaoGenerica)
    : FCadastro(pCadastro), FCadCores(pCadCores), FTemas(TCfg_CoresSistema::ListaTemas(pEdicaoGenerica))
{
}

bool TCfg_CoresSistemaEdicao::editando(const TBaseSistema &pObj) const
{
    const auto estado = pObj.DtSet()->State();
    return estado == nx::db::dsEdit || estado == nx::db::dsInsert;
}

void TCfg_CoresSistemaEdicao::Iniciar()
{
    const bool temLinha = !FCadCores.DtSet()->IsEmpty();
    FPosicao = 1;
    if (temLinha) {
        FPosicao = 0;
        const int tema = FCadCores.Campo(QStringLiteral("TEMA"))->AsInteger();
        const auto &temas = TCfg_CoresSistema::Temas();
        if (tema >= 0 && tema < int(temas.size())) {
            const int i = FTemas.indexOf(temas[tema].Descricao);
            if (i > 0)
                FPosicao = i;
        }
        for (const auto &c : TCfg_CoresSistema::ColunasCores())
            FCarregados[QString::fromLatin1(c.Coluna)] = FCadCores.Campo(QString::fromLatin1(c.Coluna))->AsVariant();
        FCarregados[EstiloFont] = FCadCores.Campo(EstiloFont)->AsVariant();
        FCarregados[ImagemFundo] = FCadCores.Campo(ImagemFundo)->AsVariant();
    }
    if (!editando(FCadastro))
        FCadastro.Editar();
    if (temLinha)
        FCadCores.Editar();
    else
        FCadCores.Incluir();
    TemaChange(FPosicao);
}

void TCfg_CoresSistemaEdicao::aplicarTema(int pTema)
{
    const TCoresSistema &t = TCfg_CoresSistema::Temas().at(pTema);
    for (const auto &c : TCfg_CoresSistema::ColunasCores())
        FCadCores.Campo(QString::fromLatin1(c.Coluna))->setAsInteger(t.*(c.Cor));
    FCadCores.Campo(EstiloFont)->setAsString(t.FontName);
    FCadCores.Campo(ImagemFundo)->Clear();
}

void TCfg_CoresSistemaEdicao::restaurarCarregados()
{
    for (const auto &[coluna, valor] : FCarregados) {
        nx::db::Field *f = FCadCores.Campo(coluna);
        if (valor.isNull())
            f->Clear();
        else
            f->setAsVariant(valor);
    }
}

void TCfg_CoresSistemaEdicao::TemaChange(int pPosicao)
{
    FPosicao = pPosicao;
    if (pPosicao <= 0 || pPosicao >= FTemas.size() || !editando(FCadastro))
        return;
    const int tema = pPosicao - 1;
    if (TCfg_CoresSistema::Temas().at(tema).Tipo == TSysTheme_Dashboard2) {
        // The dashboard themes bring their own colours at login; the row
        // keeps the ones it had.
        if (FCadCores.DtSet()->State() == nx::db::dsInsert)
            aplicarTema(0);
        else
            restaurarCarregados();
    } else {
        aplicarTema(tema);
    }
}

void TCfg_CoresSistemaEdicao::CorEscolhida(const QString &pColuna, int pCor)
{
    FCadCores.Campo(pColuna)->setAsInteger(pCor);
    FPosicao = 0;
}

void TCfg_CoresSistemaEdicao::Salvar()
{
    if (!editando(FCadCores))
        FCadCores.Editar();
    FCadCores.Campo(EstiloFont)->setAsString(QStringLiteral("Tahoma"));
    const auto salvo = TCfg_CoresSistema::TemaSalvo(FPosicao);
    FCadCores.Campo(QStringLiteral("TEMA"))->setAsInteger(salvo.Tema);
    FCadCores.Campo(QStringLiteral("TIPO"))->setAsInteger(salvo.Tipo);
    FCadCores.Gravar();
    // The owner's own row is posted too, so its rules run before the save.
    FCadastro.Gravar();
    FCadastro.SendToDB();
    TNotificador::Aviso(QStringLiteral("Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"));
}

void TCfg_CoresSistemaEdicao::Cancelar()
{
    FCadCores.Cancelar();
    FCadastro.Cancelar();
}

bool TCfg_CoresSistemaEdicao::Excluir()
{
    if (!TNotificador::Confirmacao(QStringLiteral("Deseja realmente excluir as configurações do estilo?")))
        return false;
    if (FCadCores.DtSet()->State() == nx::db::dsInsert) {
        FCadCores.Cancelar();
        return true;
    }
    FCadCores.Excluir();
    FCadastro.SendToDB();
    return true;
}

bool TCfg_CoresSistemaEdicao::PodeFechar() const { return !editando(FCadCores); }
