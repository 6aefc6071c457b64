#pragma once
// Global texts and tables of the program: the base folder and the local
// files in it, the money display mask, the caption lists that turn stored
// enumerations into texts, the standard messages and the product tables.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Set by TConstanteInitialization::INICIALIZAR.
extern QString PastaSistema;       // base folder, ends with '/'
extern QString ArquivoPesquisaIni; // PastaSistema + "PESQUISA.INI"
extern QString ArquivoLog;         // PastaSistema + "nolvex.log"
extern QString MascaraValor;       // ",0.00"

class TConstanteInitialization {
public:
    static void INICIALIZAR();
};

// The entry of a caption list for a stored ordinal; an empty text when the
// ordinal is outside the list (a value written by a newer version).
QString CaptionEnumerado(const QStringList &pLista, int pOrdinal);

// Months 1 to 12 at positions 0 to 11.
extern const QStringList NomesMeses;
extern const QStringList NomesMesesAbreviados;
extern const QStringList CaptionStringFiltro;     // TStringFiltro
extern const QStringList CaptionNumericoFiltro;   // TNumericoFiltro
extern const QStringList CaptionStatusEntrega;    // delivery tracking state 0 to 2
extern const QStringList SiglasUF;                // 0 to 27
extern const QStringList CaptionEntradaSaida;     // invoice direction 0 to 1
extern const QStringList CaptionUsuarioTipo;      // TUsuarioTipo
extern const QStringList CaptionAtivoInativo;     // status 0 to 1
extern const QStringList MensagensConfirmacao;    // TConfirmacaoMsg, "%s" takes the record
extern const QStringList MensagensErroInterno;    // TErroInternoMsg
extern const QStringList CaptionBooleano;         // false, true
extern const QStringList CaptionSimNao;           // TSimNao
extern const QStringList CaptionAutomaticoSimNao; // 0 to 2
extern const QStringList LetraSimNao;             // TSimNao: the letters of "S"/"N" columns
extern const QStringList CaptionModeloEtiqueta;   // TImpressaoModeloFrete
extern const QStringList CaptionModeloCatalogo;   // TImpressaoModeloCatalogo
extern const QStringList CaptionObservacaoTipo;   // TObservacaoTipo
extern const QStringList CaptionTravaVendaEstoque; // TTravaVendaEstoque
extern const QStringList CaptionLimiteVendas;     // TVlrLimiteVendasTipo
extern const QStringList CaptionLimiteVendasPor;  // 0 to 1
extern const QStringList CaptionAgendaStatus;     // TCadastroAgendaStatus
extern const QStringList CaptionPercentualTipo;   // TPercentualTipo
extern const QStringList CaptionRegimeApuracaoICMS; // TCadRegimeApuracaoICMS
extern const QStringList CaptionFiscalPerfil;     // TCadFiscalPerfil
extern const QStringList CaptionFiscalTipoAtividade; // TCadFiscalTipoAtividade
extern const QStringList CaptionAlinhamento;      // grid column alignment: left, right, centre

// One product code per TTipoModuloSistemaTipo value. A program of the family
// recognises itself by the digits of its internal name. Codes of the
// family's other products are configuration data not known here and hold
// CodigoProdutoDesconhecido, which no program code can match.
inline constexpr int CodigoProdutoDesconhecido = -1;
extern const std::array<int, 66> CodigosProdutoSistema;

// Code of the running program: 3001 unless the start-up sets the code read
// from the program's version information.
int GetCodigoProdutoExecutavel();
void SetCodigoProdutoExecutavel(int pCodigo);

// Customer numbers of test installations and of the maker's own ones.
extern const QList<int> ClientesInstalacaoTeste;
extern const QList<int> ClientesInstalacaoNolvex;
