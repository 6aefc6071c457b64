// The preliminary XML of an invoice in the running program: until the
// invoice screen carries its own "NFE Pré-Gerar Xml", the Utilitários menu
// offers it for an invoice chosen by its id.

#include "services/mensageria/PreXmlNotaFiscal.h"
#include "shell/forms/ExtensoesPrograma.h"

namespace {

const bool registrado = TExtensoesPrograma::ItemMenu(
    {QStringLiteral("Utilitários"), QStringLiteral("NFE Pré-Gerar Xml"), QStringLiteral("MnIt_NFEPreGerarXml"),
     &TPreXmlNotaFiscal::GerarPerguntando});

} // namespace
