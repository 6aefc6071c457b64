#pragma once
// The Google link of the logged-in user: the browser login, the user's
// tokens (enciphered in SYS_USUARIO_INTEGRACAO, kind 0), the profile, Drive
// uploads into the folder "Nolvex", the copy of the contacts used by the
// e-mail and WhatsApp lookups, and contacts and calendar events written to
// the account. One instance per process, used from the main thread.
//
// A request refused with 401 or 403 renews the token and is repeated once;
// a renewal that fails falls back to the browser login. Errors are shown
// (when ExibirProgress) and answered by the Boolean results; only the
// credential fetch raises.

#include "data/Base.h"
#include "services/net/HttpCliente.h"
#include "services/net/ProgressoServico.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TLoginNavegador;
struct TRetornoLogin;
enum class TPaginaRetorno;

class TOtr_GoogleAPI : public TBase {
    Q_OBJECT
public:
    static constexpr int TipoGoogle = 0;
    static constexpr const char *PastaDrive = "Nolvex";

    TOtr_GoogleAPI(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_GoogleAPI() override;

    // Created on first use; lives until FINALIZAR (the program's end).
    static TOtr_GoogleAPI *getInstance();
    static void INICIALIZAR();
    // Frees the instance (the program's end; tests).
    static void FINALIZAR();

    static const QStringList &Escopos();

    // Links the user, or reuses the stored link without checking it.
    bool Autenticar(int pUserId);
    // True when the user has a stored access token (they become current).
    bool UsuarioVinculado(int pUserId);
    // Removes the current user's link and the synchronised contacts.
    void Deslogar();
    // Deletes the copied contacts of one user (the transaction is started).
    static void ApagarContatos(TAbsTransaction &pTr, int pUsuario);
    bool TrocarConta();
    bool LoadPerfil();
    void SendFile(const QString &pFilePath, const QString &pFileName, bool pAbrirNaveador);

    // ---- contacts and calendar
    bool SincronizarContatos();
    // For a user with a link: link, progress on, and synchronise; the
    // lookups of addresses and numbers run it first.
    void SincronizarSeVinculado(int pUserId);
    bool EnviarContato(const QString &Nome, const QString &Email, const QString &Telefone, const QString &Endereco,
                       const QString &Cidade, const QString &Estado, const QString &CEP, const QString &Observacao);
    bool EnviarOuAtualizarContato(const QString &Nome, const QString &Empresa, const QString &Contato,
                                  const QString &Endereco, const QString &Cidade, const QString &Estado,
                                  const QString &CEP, const QString &Observacao, const QString &UUID,
                                  const QDate &DataNascimento, const QStringList &Emails,
                                  const QStringList &Telefones);
    bool EnviarOuAtualizarEventoCalendario(const QDate &Data_Inicio, const QDate &Data_Fim, const QTime &Hora_Inicio,
                                           const QTime &Hora_Fim, int Status, bool DiaInteiro, const QString &Titulo,
                                           const QString &Descricao, const QString &Localizacao, const QString &UUID,
                                           bool pExibeAviso, QString &UUIDOut);

    QString Name() const { return FName; }
    QString Email() const { return FEmail; }
    const QImage &Picture() const { return FPicture; }
    int UserId() const { return FUserId; }
    const QString &AccessToken() const { return FAccessToken; }
    const QString &RefreshToken() const { return FRefreshToken; }

    bool ExibirProgress = false;
    // The clock of the contacts copy's age (the system clock unless set).
    std::function<QDateTime()> Relogio;

    // ---- the operations the ones above are made of
    void CarregarTokens();
    void SalvarTokens(const QString &pAccessToken, const QString &pRefreshToken);
    bool GetAccessToken();
    void TrocarCodigoPorToken(const QString &pCode);
    bool RenovarToken();
    QString ObterPastaDrive(const QString &pNome);
    static QString GetMimeTypeArquivo(const QString &pFileName);
    // The contact's resource name and etag; empty when not found.
    QPair<QString, QString> LocalizarContatoPorUUID(const QString &pUUID);
    // The event's id when it exists; empty otherwise.
    QString LocalizarEventoPorUUID(const QString &pUUID);

    void ExibirMensagemProgresso(const QString &pMensagem);
    void OcultarProgresso();
    void MostrarErro(const QString &pMensagem);
    void MostrarAviso(const QString &pMensagem);

private:
    TPaginaRetorno HTTPServerCommandGet(const TRetornoLogin &pRetorno);
    // A request with the access token; 401 or 403 renews and repeats once.
    THttpResposta requisitar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo = {},
                             const TCabecalhosHttp &pCabecalhos = {});
    THttpResposta comRenovacao(const std::function<THttpResposta(const TCabecalhosHttp &)> &pEnviar);
    QString codigoArea();
    bool sincronizar();

    std::unique_ptr<TLoginNavegador> HTTPServer;
    int FPort = 0;
    QString FAccessToken;
    QString FRefreshToken;
    int FUserId = 0;
    QString FName;
    QString FEmail;
    QImage FPicture;
    TProgressoServico FProgress;
    THttpCliente FHttp;
};
