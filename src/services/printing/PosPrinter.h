#pragma once
// Our ESC/POS receipt-printer component: it turns a text marked with tags
// into the command bytes of one printer dialect and sends them to a raw
// print queue. Tags:
//   "</fn>" normal font          "<c>" "</c>" condensed
//   "<n>" "</n>" bold            "<e>" "</e>" expanded (double width)
//   "<a>" "</a>" double height   "</ce>" centre   "</ae>" left
//   "<bmp>" file "</bmp>" a monochrome picture file
//   "</corte_total>" full cut
// Any other text between '<' and '>' is printed as it stands. The private
// characters U+E000 and U+E001 stand for a literal '<' and '>' that must
// never be read as a tag.
//
// Code page: 1252 selects the printer's Windows-1252 table and the text is
// sent in it; 0 (none) leaves the printer's own table, so the text is sent
// without accents. Characters the table cannot hold become '?'.

#include <QByteArray>
#include <QString>

enum TPosModelo : int {
    ppTexto,
    ppEscPosEpson,
    ppEscBematech,
    ppEscDaruma,
    ppEscVox,
    ppEscDiebold,
    ppEscEpsonP2,
    ppCustomPos,
    ppEscPosStar,
    ppEscZJiang,
    ppEscGPrinter,
    ppEscDatecs,
    ppEscSunmi,
};

class TPosPrinter {
public:
    static constexpr const char *kLiteralMenor = "\xEE\x80\x80"; // U+E000
    static constexpr const char *kLiteralMaior = "\xEE\x80\x81"; // U+E001

    TPosModelo Modelo = ppEscPosEpson;
    // "raw:" followed by the queue name.
    QString Porta;
    // 1252 or 0 (none).
    int PaginaCodigo = 0;
    bool CortarPapel = false;
    int ColunasFonteNormal = 48;

    bool Ativo() const { return FAtivo; }
    // Checks the port; raises TExceptionValidacao when it names no queue.
    void Ativar();
    void Desativar() { FAtivo = false; }

    // The bytes of the text: initialise, code page, text with its tags, the
    // cut when on; pCopias times.
    QByteArray Traduzir(const QString &pTexto, int pCopias = 1) const;
    // Sends Traduzir(...) to the queue; raises when not active.
    void Imprimir(const QString &pTexto, int pCopias);

    // The queue name of the port.
    QString Fila() const;

private:
    bool FAtivo = false;
};
