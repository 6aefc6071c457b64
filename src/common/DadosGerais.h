#pragma once
// The session data: what the program learns from the main configuration
// file Nolvex.ini and from the login. One instance, created at start-up by
// TDadosGerais::INICIALIZAR and reached through the global DadosGerais.

#include "common/TipoComumCadastro.h"
#include "common/TipoComumSistema.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

struct TEmpresaVO {
    int Id = 0;
};

struct TUsuarioVO {
    int ID = 0;
    int OldID = 0;
    QString Nome;
    QString Senha;
    QString Codigo;
    QVariant Empresa;
    TUsuarioTipo Tipo = UsTp_Usuario;
    int TipoInt = 0;
    QVariant Funcionario;
    int FuncionarioInt = 0;
    bool Vendedor = false;
    TVendedorTipo TipoVendedor = VendTp_Interno;
    int TipoVendedorInt = 0;
    QVariant CoresID;
};

// One database entry (section BASE_nn) of the main configuration file.
struct TCfcDatabase {
    int EmpresaDefaultId = 0;
    int Porta = 0;
    QString Senha; // already deciphered
    QString Alias;
    QString IP;
    QString Path;
    QString CEPIP;
    QString CEPPath;
    QString BackupPath;
    QString TerminalPath;
};

// One entry per database section, in section order.
extern QList<TCfcDatabase> ListaBaseDados;
extern int BaseDefault;

class TDadosGerais : public QObject {
    Q_OBJECT
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" when
    // DadosGerais already holds an instance.
    explicit TDadosGerais(QObject *AOwner = nullptr);
    ~TDadosGerais() override;

    // Creates the instance (no owner) and stores it in DadosGerais.
    static void INICIALIZAR();
    // Frees the instance made by INICIALIZAR.
    static void FINALIZAR();

    int EmpresaID() const { return FEmpresa.Id; }
    void setEmpresaID(int v) { FEmpresa.Id = v; }
    TEmpresaVO &Empresa() { return FEmpresa; }
    TUsuarioVO &UsuarioAtual() { return FUsuarioAtual; }

    qint16 GeralCasasDecimais() const { return FGeralCasasDecimais; }
    void setGeralCasasDecimais(qint16 v) { FGeralCasasDecimais = v; }
    qint16 CasasDecimaisControleInterno() const { return FCasasDecimaisControleInterno; }
    void setCasasDecimaisControleInterno(qint16 v) { FCasasDecimaisControleInterno = v; }
    qint16 CasasDecimaisIPI() const { return FCasasDecimaisIPI; }
    void setCasasDecimaisIPI(qint16 v) { FCasasDecimaisIPI = v; }

    bool TecladoTouch() const { return FTecladoTouch; }
    void setTecladoTouch(bool v) { FTecladoTouch = v; }
    bool SistemaTouch() const { return FSistemaTouch; }
    void setSistemaTouch(bool v) { FSistemaTouch = v; }
    bool SistemaTouchNew() const { return FSistemaTouchNew; }
    // Takes the value only in the point-of-sale product of the family;
    // anywhere else the flag becomes false.
    void setSistemaTouchNew(bool v);
    bool SistemaTouchFontePadrao() const { return FSistemaTouchFontePadrao; }
    void setSistemaTouchFontePadrao(bool v) { FSistemaTouchFontePadrao = v; }

    int IndexBase() const { return FIndexBase; }
    void setIndexBase(int v) { FIndexBase = v; }
    QString PathTerminalIni() const { return FPathTerminalIni; }
    void setPathTerminalIni(const QString &v) { FPathTerminalIni = v; }
    QString PathDadosPAFIni() const { return FPathDadosPAFIni; }
    void setPathDadosPAFIni(const QString &v) { FPathDadosPAFIni = v; }

    bool SistemaMFE() const { return FSistemaMFE; }
    void setSistemaMFE(bool v) { FSistemaMFE = v; }
    int LoginTipoIni() const { return FLoginTipoIni; }
    void setLoginTipoIni(int v) { FLoginTipoIni = v; }
    bool HomologacaoBoleto() const { return FHomologacaoBoleto; }
    void setHomologacaoBoleto(bool v) { FHomologacaoBoleto = v; }
    bool HomologacaoAPIUtil() const { return FHomologacaoAPIUtil; }
    void setHomologacaoAPIUtil(bool v) { FHomologacaoAPIUtil = v; }
    bool GeraLogBoleto() const { return FGeraLogBoleto; }
    void setGeraLogBoleto(bool v) { FGeraLogBoleto = v; }
    bool HomologacaoOnly() const { return FHomologacaoOnly; }
    void setHomologacaoOnly(bool v) { FHomologacaoOnly = v; }
    int ConfiguracaoOriginalIniEmpresa() const { return FConfiguracaoOriginalIniEmpresa; }
    void setConfiguracaoOriginalIniEmpresa(int v) { FConfiguracaoOriginalIniEmpresa = v; }

private:
    TEmpresaVO FEmpresa;
    TUsuarioVO FUsuarioAtual;
    qint16 FGeralCasasDecimais = 2;
    qint16 FCasasDecimaisControleInterno = 0;
    qint16 FCasasDecimaisIPI = 2;
    bool FTecladoTouch = false;
    bool FSistemaTouch = false;
    bool FSistemaTouchNew = false;
    bool FSistemaTouchFontePadrao = false;
    int FIndexBase = 0;
    QString FPathTerminalIni;
    QString FPathDadosPAFIni;
    bool FSistemaMFE = false;
    int FLoginTipoIni = 0;
    bool FHomologacaoBoleto = false;
    bool FHomologacaoAPIUtil = false;
    bool FGeraLogBoleto = false;
    bool FHomologacaoOnly = false;
    int FConfiguracaoOriginalIniEmpresa = 0;
};

extern TDadosGerais *DadosGerais;

// Deciphers a database password of the main configuration file under a key
// text. The start-up connects the two forms to the string ciphers:
// FIREBIRD_CRYPTO_AES to the AES-256 decipher, FIREBIRD_CRYPTO to the older
// AES decipher.
using TDecifradorSenhaIni = std::function<QString(const QString &pCifra, const QString &pChave)>;
void SetDecifradorSenhaAES256(TDecifradorSenhaIni pDecifrador);
void SetDecifradorSenhaAES(TDecifradorSenhaIni pDecifrador);
bool DecifradorSenhaAES256Ligado();
bool DecifradorSenhaAESLigado();

// Reads Nolvex.ini (nx::Paths::MainConfigFile()) into DadosGerais,
// ListaBaseDados and BaseDefault, then calls pOnLoadIni (the start-up's
// "LoadIni" event). A missing file raises TExceptionErroInterno
// "Arquivo de configuração não localizado!" with the file name and the
// folder where it was looked for, and reads nothing.
void CarregarConfiguracaoIni(const std::function<void()> &pOnLoadIni = {});
