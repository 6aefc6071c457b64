// What the party registration adds to the assembled program: its screen in
// the form registry and the "Cadastro Geral" item of the Cadastros menu.

#include "registry/parties/fCad_Cadastro.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Main.h"

namespace {

void abrirCadastroGeral()
{
    if (TfMain *m = janelaPrincipal())
        m->ShowFormPorNome(QStringLiteral("TfCad_Cadastro"));
}

const bool registrado =
    TExtensoesPrograma::Ligacao("TRegistroFormularios::TfCad_Cadastro",
                                [] { TRegistroFormularios::Registrar(&TfCad_Cadastro::staticMetaObject); })
    && TExtensoesPrograma::ItemMenu({QStringLiteral("Cadastros"), QStringLiteral("Cadastro Geral"),
                                     QStringLiteral("MnIt_CadastroGeral"), &abrirCadastroGeral});

} // namespace
