#include "support/CadastroFuncao.h"

namespace {

constexpr TPaginaFormulario Paginas[] = {{"Tbs_Principal", "Principal", 1}};
constexpr TCampoFormulario Campos[] = {
    {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
    {.Campo = "DESCRICAO", .Rotulo = "Descrição"},
};

} // namespace

void TCad_FuncaoSimples::CreateBefore()
{
    Def().TableName = QStringLiteral("CADASTRO_FUNCAO");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().SQL_Select = QStringLiteral("select * from CADASTRO_FUNCAO where ID = :ID");
    TBaseSistema::CreateBefore();
}

TfCad_FuncaoSimples::TfCad_FuncaoSimples(QWidget *pPai) : TfCad_Base(pPai)
{
    setCaption(QStringLiteral("Cadastro de Função"));
    DefinirCadastro(make<TCad_FuncaoSimples>(this));
    MontarPaginas(Paginas, Campos);
}
