#pragma once
// "NFE Pré-Gerar Xml": the preliminary XML of an invoice written to a
// folder the user picks and, when an address is given, handed to the e-mail
// window as its attachment. The address starts as the recipient's
// registered e-mail. The XML comes from the fiscal services
// (TDocumentoFiscalArquivos::XML).

#include <QString>

class TPreXmlNotaFiscal {
public:
    TPreXmlNotaFiscal() = delete;

    // False when the user cancelled the folder dialog. Raises
    // TExceptionValidacao for an unknown invoice and
    // TExceptionRecursoNaoDisponivel while the fiscal services provide no XML.
    static bool Gerar(int pNotaID);
    // Asks the invoice's id, then Gerar.
    static void GerarPerguntando();
    // The copy of pArquivo in pPasta (an existing file is replaced).
    static QString Gravar(const QString &pArquivo, const QString &pPasta);
};
