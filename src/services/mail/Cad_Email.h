#pragma once
// The business object of one sending account (a row of EMAIL). Its password
// and provider tokens are stored enciphered: DefinirSenha and
// DefinirTokens take the texts and write their stored forms.

#include "data/BaseSistema.h"
#include "services/mail/EMailTipo.h"

class TCad_Email : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // In edit or insert state.
    void DefinirSenha(const QString &pSenha);
    void DefinirTokens(const QString &pAccessToken, const QString &pRefreshToken);
    // The account of the row as it is now (not verified with the provider).
    TEMailConfig ConfigAtual();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void ValidaRegistro();
};
