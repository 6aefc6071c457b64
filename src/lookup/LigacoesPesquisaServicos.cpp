// The lookups of the messaging dialogs (sending accounts, e-mail addresses,
// WhatsApp numbers) run on the program's lookup engine, with its dialog
// family, filters, masks and remembered values; the screens of the services
// reach the catalogue's named lookups.

#include "lookup/catalog/Catalogo.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "services/consulta/PesquisaServicos.h"
#include "shell/forms/ExtensoesPrograma.h"

namespace {

TConsultaDeclarada declarada(const TPesquisaDef &pDef)
{
    TConsultaDeclarada d;
    d.Definicao.SQLSelect = pDef.Select;
    d.Definicao.SQLOrdem = pDef.Ordem;
    d.Definicao.FieldResult = pDef.CampoResultado;
    d.Definicao.FormCaption = pDef.Caption;
    for (const TPesquisaColuna &c : pDef.Colunas)
        d.Colunas.append({c.Titulo, c.Campo, c.Largura});
    for (const TPesquisaFiltro &f : pDef.Filtros) {
        const TFiltroTipo tipo = !f.Mascara.isEmpty() ? TpFltr_ComMascara : f.Inteiro ? TpFltr_Inteiro : TpFltr_Texto;
        d.Filtros.append(TConsultaFiltro(f.Titulo, f.Campo, f.Campo, tipo, f.Mascara));
    }
    return d;
}

QVariant executar(const TPesquisaDef &pDef)
{
    TConsultaGenerica consulta(nullptr);
    consulta.Preencher(declarada(pDef));
    consulta.setDestacarEmailGoogle(pDef.DestacarEmailGoogle);
    if (!pDef.Condicao.Texto.isEmpty())
        consulta.AdicionarCondicao(pDef.Condicao);
    return consulta.Execute();
}

void ligar()
{
    TPesquisaServicos::Executor() = &executar;
    TPesquisaServicos::PorNome() = [](const QString &pNome, const TLookupCondicao &pCondicao) {
        return TCatalogo::Executar(pNome, pCondicao);
    };
}

const bool registrado = TExtensoesPrograma::Ligacao("TPesquisaServicos::Executor", &ligar);

} // namespace
