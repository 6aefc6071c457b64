#include "shell/PermissaoPadrao.h"

#include "shell/PF_ControleUsuario.h"
#include "shell/ShellServicos.h"
#include "ui/PF_Interface.h"

#include <QPointer>

namespace {

const TListaModulos *GModulos = nullptr;
const QStringList *GModulosExcecoes = nullptr;

} // namespace

void TPermissaoPadrao::CopiarModulos(const TListaModulos *pModulos, const QStringList *pModulosExcecoes)
{
    GModulos = pModulos;
    GModulosExcecoes = pModulosExcecoes;
    LigarInterface();
}

void TPermissaoPadrao::LigarInterface()
{
    // Every registration form gets its guard from the form framework's key
    // handler once the modules are copied.
    TPF_Interface::OnCriarPermissaoPadrao = [](QObject *pForm, TNotifyEvent *pBtn_Novo, TNotifyEvent *pBtn_Editar,
                                               TNotifyEvent *pBtn_Excluir, const QString &pClassName) {
        if (ModulosCopiados())
            new TPermissaoPadrao(pForm, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pClassName);
    };
}

bool TPermissaoPadrao::ModulosCopiados()
{
    return GModulos && GModulosExcecoes;
}

void TPermissaoPadrao::INICIALIZAR()
{
    GModulos = nullptr;
    GModulosExcecoes = nullptr;
    TPF_Interface::OnCriarPermissaoPadrao = nullptr;
}

TPermissaoPadrao::TPermissaoPadrao(QObject *AOwner, TNotifyEvent *pBtn_Novo, TNotifyEvent *pBtn_Editar,
                                   TNotifyEvent *pBtn_Excluir, const QString &pClassName)
    : QObject(AOwner), FClassName(pClassName)
{
    if (!ModulosCopiados())
        return;
    for (const QString &isento : *GModulosExcecoes)
        if (isento.toUpper() == pClassName.toUpper())
            return;
    if (!TPF_ControleUsuario::ModuloExiste(pClassName, *GModulos))
        return;
    FEnvolvido = true;
    if (pBtn_Novo)
        *pBtn_Novo = envolver(pBtn_Novo, FNovoOriginal, TPrmssTp_Novo);
    if (pBtn_Editar)
        *pBtn_Editar = envolver(pBtn_Editar, FEditarOriginal, TPrmssTp_Editar);
    if (pBtn_Excluir)
        *pBtn_Excluir = envolver(pBtn_Excluir, FExcluirOriginal, TPrmssTp_Excluir);
}

TPermissaoPadrao::TNotifyEvent TPermissaoPadrao::envolver(TNotifyEvent *pBotao, TNotifyEvent &pOriginal, TPermissaoTipo pTipo)
{
    pOriginal = *pBotao;
    QPointer<TPermissaoPadrao> self(this);
    return [self, pTipo, original = &pOriginal](QObject *Sender) {
        if (!self || !GModulos)
            return;
        const TSysModulo modulo = TPF_ControleUsuario::ProcuraModulo(self->FClassName, *GModulos);
        if (!TPF_ControleUsuario::Permissao(modulo, pTipo)) {
            TShellServicos::MostrarAviso(QStringLiteral("ACESSO RESTRITO!"));
            return;
        }
        if (*original)
            (*original)(Sender);
    };
}
